include(GoogleTest)

# ostrel_layer(<path> [PUBLIC <libraries>] [PRIVATE <libraries>] [EXCLUDE <regex>])
#
# Makes the sources under src/<path> the static library ostrel_<path> (a slash becomes an
# underscore). Its headers are included as "<path>/name.h" through a folder that holds a link to
# this layer alone, so including a layer that is not linked fails to compile.
function(ostrel_layer path)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "PUBLIC;PRIVATE")
  string(REPLACE "/" "_" name ${path})
  set(folder ${PROJECT_SOURCE_DIR}/src/${path})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${path}/${arg_EXCLUDE}")
  endif()

  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET path PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)

  add_library(ostrel_${name} STATIC ${sources})
  target_include_directories(ostrel_${name} PUBLIC ${root})
  target_link_libraries(ostrel_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# ostrel_tests(<folder> [ALONE] <libraries>...)
#
# Makes the sources under tests/<folder> the program <folder>_tests, each of its cases a CTest case.
# Fakes that several folders share are included as "support/name.h". ALONE runs each case with no other
# beside it, for cases that time the game's frames in real time: on a machine busy with other tests a
# frame waits for a processor, whatever the game does.
function(ostrel_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ALONE" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  if(arg_ALONE)
    set(alone RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${alone})
endfunction()
