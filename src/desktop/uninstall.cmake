# Run by the uninstall target: removes the files that the last install from this build folder put in place,
# as its manifest lists them, under DESTDIR as the install was; then the folders of the game's package that
# are left empty. A listed name that is now a link goes, never what it names; one that is now a folder
# stays. Shared folders (bin, share/applications, ...) stay even when empty. A file that cannot be removed
# is named, and the removal then fails once it has taken the rest.
#   cmake -D OSTREL_MANIFEST=FILE -D OSTREL_PROGRAM=bin/ostrel -D OSTREL_PACKAGE=share/games/ostrel -P THIS
cmake_minimum_required(VERSION 3.25)  # a recursive listing then follows no link

if(NOT EXISTS "${OSTREL_MANIFEST}")
  message(FATAL_ERROR "Nothing was installed from this build folder: it has no ${OSTREL_MANIFEST}")
endif()

# Removes a listed file, and gives the package's folder when the file is the program.
function(ostrel_uninstall_file file package)
  if(IS_SYMLINK "${file}" OR (EXISTS "${file}" AND NOT IS_DIRECTORY "${file}"))
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    # file(REMOVE) says nothing when it may not remove a file, as in a folder of root's; the others still go.
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
      message(SEND_ERROR "Cannot remove ${file}: it stays, and so does its folder")
    endif()
  endif()
  if(file MATCHES "^(.+)/${OSTREL_PROGRAM}$")  # a plain path, with nothing a pattern reads otherwise
    set(${package} "${CMAKE_MATCH_1}/${OSTREL_PACKAGE}" PARENT_SCOPE)
  endif()
endfunction()

# Removes the folder and those below it that are empty, the deepest first; rmdir takes none that is not.
function(ostrel_remove_empty_folders top)
  if(IS_SYMLINK "${top}" OR NOT IS_DIRECTORY "${top}")
    return()
  endif()
  file(GLOB_RECURSE folders LIST_DIRECTORIES true "${top}/*")
  list(SORT folders ORDER DESCENDING)  # a folder's own come before it
  foreach(folder IN LISTS folders ITEMS "${top}")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      execute_process(COMMAND rmdir -- "${folder}" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endforeach()
endfunction()

file(STRINGS "${OSTREL_MANIFEST}" installed)
set(package "")
foreach(file IN LISTS installed)
  ostrel_uninstall_file("$ENV{DESTDIR}${file}" package)
endforeach()
if(package)
  ostrel_remove_empty_folders("${package}")
endif()
