# How a program and its tests are declared: one line per program in the top-level list.

# A test program over one folder of tests/; each folder's files are globbed so that new tests
# need no edit here. dral_test_program(NAME FOLDER [LABEL label] [PLAIN] LIBRARY...): every test
# in it carries the label (unit by default; `ctest -L unit`), and is named Suite.Test, or
# Instance/Suite.Test/Case for a case of a table, whatever its parameter prints as. PLAIN: a
# layer below the console, whose tests have temporary folders but no headless console.
function(dral_test_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PLAIN" "LABEL" "")
  if(NOT arg_LABEL)
    set(arg_LABEL unit)
  endif()
  set(tests ${CMAKE_SOURCE_DIR}/tests)
  file(GLOB sources CONFIGURE_DEPENDS ${tests}/${folder}/*.cpp)
  set(support ${tests}/support/test_main.cpp ${tests}/support/temp_folder.cpp)
  if(NOT arg_PLAIN)
    list(APPEND support ${tests}/support/headless_fixture.cpp)
  endif()
  if(sources)
    add_executable(${name} ${sources} ${support})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest)
    target_include_directories(${name} PRIVATE ${tests})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
      PROPERTIES TIMEOUT 120 LABELS ${arg_LABEL})
  endif()
endfunction()

# dral_program(DralGame team): the library dral_team from team/*.cpp but main.cpp, the program
# DralGame from team/main.cpp (installed beside its siblings) and team_tests from tests/team,
# whole-program tests on the headless console (label program).
function(dral_program program folder)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  add_library(dral_${folder} STATIC ${sources})
  target_link_libraries(dral_${folder} PUBLIC dral_kit)
  add_executable(${program} ${dir}/main.cpp)
  target_link_libraries(${program} PRIVATE dral_${folder})
  install(TARGETS ${program} RUNTIME DESTINATION bin)
  if(DRAL_TESTS)
    dral_test_program(${folder}_tests ${folder} LABEL program dral_${folder})
  endif()
endfunction()
