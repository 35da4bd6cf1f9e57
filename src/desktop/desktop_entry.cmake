# Run by `cmake --install`: writes the desktop entry with the installed program's full path, and installs
# it. Only the install knows the prefix, and the menu of a first install has no ~/.local/bin on its PATH.

# The entry's escapes of a string value.
function(ostrel_entry_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

get_filename_component(ostrel_program "${CMAKE_INSTALL_PREFIX}/bin/ostrel" ABSOLUTE)
# Exec's program is quoted, with \ " ` and $ escaped inside the quotes, before the string's own escapes;
# a percent sign would begin a field code.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" ostrel_quoted "${ostrel_program}")
ostrel_entry_string("\"${ostrel_quoted}\"" OSTREL_EXEC)
string(REPLACE "%" "%%" OSTREL_EXEC "${OSTREL_EXEC}")
ostrel_entry_string("${ostrel_program}" OSTREL_TRY_EXEC)

configure_file("${OSTREL_ENTRY_TEMPLATE}" "${OSTREL_ENTRY_STAGED}" @ONLY)
file(INSTALL "${OSTREL_ENTRY_STAGED}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
