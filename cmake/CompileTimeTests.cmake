# add_compile_time_test(NAME SOURCE [CASES CASE:REGEX...])
# Tests of what happens while code is compiled. SOURCE must compile as it
# stands (its static_asserts hold); compiled with -DCASE it must fail with a
# message that matches REGEX, so that each failure is the one intended.
function(add_compile_time_test name source)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "CASES")
  set(compile
    ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic
    -Werror -I${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  add_test(NAME ${name}.Compiles COMMAND ${compile})
  foreach(case IN LISTS ARG_CASES)
    string(REPLACE ":" ";" parts ${case})
    list(GET parts 0 define)
    list(GET parts 1 reason)
    add_test(NAME ${name}.Rejects.${define} COMMAND ${compile} -D${define})
    set_tests_properties(${name}.Rejects.${define}
      PROPERTIES PASS_REGULAR_EXPRESSION ${reason})
  endforeach()
endfunction()
