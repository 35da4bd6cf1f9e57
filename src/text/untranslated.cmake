# A language that has no PO file yet shows the English texts.
file(GLOB translated CONFIGURE_DEPENDS ${folder}/*.po)
foreach(po_file IN LISTS po_files)
  if(NOT po_file IN_LIST translated)
    list(TRANSFORM po_files REPLACE "^${po_file}$" ${folder}/en.po)
  endif()
endforeach()
