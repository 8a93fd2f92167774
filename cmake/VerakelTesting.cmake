# How the tests are registered, in one place.

# The temporary-folder helper of the tests, benchmarks and fuzzers.
if(NOT TARGET test_support)
  add_library(test_support INTERFACE)
  target_include_directories(test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(test_support INTERFACE quiz)
endif()

# The main of the GoogleTest programs whose readers need Qt Gui but show
# nothing.
if(NOT TARGET gui_test_main AND NOT VERAKEL_FUZZ)
  find_package(GTest REQUIRED)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_library(gui_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp)
  target_link_libraries(gui_test_main PUBLIC GTest::gtest Qt6::Gui)
endif()

find_package(Python3 COMPONENTS Interpreter)
find_program(VALGRIND valgrind)

# A Qt Test program on Qt's offscreen platform.
#   verakel_add_qt_test(NAME LIBRARY...)   (source: NAME.cpp)
function(verakel_add_qt_test name)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${name} ${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
  target_compile_definitions(${name} PRIVATE VERAKEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A Python test script, given its arguments; skipped without Python.
#   verakel_add_script_test(NAME TIMEOUT SECONDS ARGS...)   (script: NAME.py)
function(verakel_add_script_test name timeout_keyword seconds)
  if(Python3_FOUND)
    # -B: no byte code beside the scripts, in the source tree.
    add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/${name}.py ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds})
  endif()
endfunction()

# A command under valgrind's memcheck: no errors, no definite leaks. Not in
# sanitizer builds, which memcheck cannot run.
#   verakel_add_memcheck_test(NAME ENVIRONMENT VALUE COMMAND...)
function(verakel_add_memcheck_test name environment_keyword environment)
  if(VALGRIND AND NOT VERAKEL_SANITIZE)
    add_test(NAME ${name}
      COMMAND ${VALGRIND} --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite
              --show-leak-kinds=definite --num-callers=30
              --suppressions=${PROJECT_SOURCE_DIR}/tests/valgrind.supp ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endif()
endfunction()
