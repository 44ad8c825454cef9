# SPDX-License-Identifier: MIT
# program_path(VARIABLE PROGRAM)
# Sets VARIABLE to where the tree put PROGRAM, for tests and benchmarks
# that start or read built programs: TESTED_PROGRAM_<program> where that
# is set (tests/tested_tree.cmake, which a tree of the build machine's own
# reads from the tree that built the programs), and else the program
# target's file. RUNTIME_PROGRAMS names the shipped ones.
function(program_path variable program)
  set(path $<TARGET_FILE:${program}>)
  if(DEFINED TESTED_PROGRAM_${program})
    set(path ${TESTED_PROGRAM_${program}})
  endif()
  set(${variable} ${path} PARENT_SCOPE)
endfunction()

# program_paths(VARIABLE PROGRAM...)
# Sets VARIABLE to one compile definition per program, NAME_PROGRAM="path".
function(program_paths variable)
  set(paths)
  foreach(program IN LISTS ARGN)
    string(TOUPPER ${program} PROGRAM)
    program_path(path ${program})
    list(APPEND paths "${PROGRAM}_PROGRAM=\"${path}\"")
  endforeach()
  set(${variable} ${paths} PARENT_SCOPE)
endfunction()
