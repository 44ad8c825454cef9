# SPDX-License-Identifier: MIT
# Test helpers. Every GoogleTest binary is made by add_gtest, so that
# options meant for tests (the sanitizers) reach all of them and none of the
# programs, which run on no C library and so cannot carry a sanitizer.
#
# A native build runs every test. A cross build runs only the tests of the
# built programs (black-box, ELF, install, package), built for the build
# machine in a tree of their own (tests/build_machine.cmake), which includes
# this file natively; the unit tests test code that is the same on every
# target, and run natively.
if(CMAKE_CROSSCOMPILING)
  set(BUILD_UNIT_TESTS OFF)
  return()
endif()
set(BUILD_UNIT_TESTS ON)
find_package(GTest REQUIRED)
include(GoogleTest)

option(SANITIZE
  "Build the tests with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# What every test target is compiled and linked with.
add_library(test_options INTERFACE)
if(SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_compile_options(test_options INTERFACE ${sanitizers})
  target_link_options(test_options INTERFACE ${sanitizers})
endif()

# Every test binary's main: GoogleTest's, less the tests that do not
# apply to the tree (tests/applicable.hpp).
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source_root)
add_library(test_main STATIC ${source_root}/tests/applicable.cpp)
target_include_directories(test_main PUBLIC ${source_root})
target_link_libraries(test_main PUBLIC test_options GTest::gtest)

# add_gtest(NAME SOURCE... [LIBRARIES library...] [REQUIRES fixture...])
# A GoogleTest binary whose tests CTest runs one by one, only once the
# fixtures it REQUIRES have been set up.
function(add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBRARIES;REQUIRES")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} test_main)
  gtest_discover_tests(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_REQUIRES}")
endfunction()

# add_compile_time_test(NAME SOURCE [CASES CASE:REGEX...])
# Tests of what happens while code is compiled. SOURCE must compile as it
# stands (its static_asserts hold); compiled with -DCASE it must fail with a
# message that matches REGEX, so that each failure is the one intended.
function(add_compile_time_test name source)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "CASES")
  set(werror)
  if(CMAKE_COMPILE_WARNING_AS_ERROR)
    set(werror -Werror)
  endif()
  set(compile
    ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic
    ${werror} -I${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  add_test(NAME ${name}.Compiles COMMAND ${compile})
  foreach(case IN LISTS ARG_CASES)
    string(REPLACE ":" ";" parts "${case}")
    list(GET parts 0 define)
    list(GET parts 1 reason)
    add_test(NAME ${name}.Rejects.${define} COMMAND ${compile} -D${define})
    set_tests_properties(${name}.Rejects.${define}
      PROPERTIES PASS_REGULAR_EXPRESSION ${reason})
  endforeach()
endfunction()

# add_exit_tests(PREFIX COMMAND CASE...)
# One test a case, PREFIX.NAME for a case NAME|STATUS|TEXT|ARGUMENT...:
# COMMAND, run with the ARGUMENTs, must exit with STATUS and write TEXT
# (tests/exits_with), as a tool answers a command line that it refuses.
function(add_exit_tests prefix command)
  foreach(case IN LISTS ARGN)
    string(REPLACE "|" ";" case "${case}")
    list(POP_FRONT case name status text)
    add_test(NAME ${prefix}.${name}
      COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/exits_with ${status}
        ${text} ${command} ${case})
  endforeach()
endfunction()
