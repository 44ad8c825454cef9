# SPDX-License-Identifier: MIT
# The tools that the build and its tests run, each found when the tree is
# configured, so that one that is missing fails there, named with the
# Debian package that has it, rather than a step long after, or a test
# that skips.

# require_program(VARIABLE NAME PACKAGE)
# Sets VARIABLE, a cache entry, to where NAME is on PATH, or fails with
# "NAME is missing: apt-get install PACKAGE".
function(require_program variable name package)
  find_program(${variable} ${name} PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR "${name} is missing: apt-get install ${package}")
  endif()
endfunction()

# require_cxx_compiler()
# Requires the C++ compiler that the build names, by a preset or a
# toolchain file, or else g++, where its name tells its Debian package:
# g++, a cross compiler <triplet>-g++ (g++-<triplet>), or clang++-N
# (clang-N). A compiler named by its path is CMake's to check.
function(require_cxx_compiler)
  set(compiler g++)
  if(CMAKE_CXX_COMPILER)
    set(compiler ${CMAKE_CXX_COMPILER})
  endif()
  if(compiler STREQUAL "g++")
    set(package g++)
  elseif(compiler MATCHES "^(.+)-g\\+\\+$")
    set(package g++-${CMAKE_MATCH_1})
  elseif(compiler MATCHES "^clang\\+\\+-([0-9]+)$")
    set(package clang-${CMAKE_MATCH_1})
  else()
    return()
  endif()
  require_program(RUNTIME_CXX_COMPILER_PATH ${compiler} ${package})
endfunction()

# require_build_program()
# Requires the build program of the generator that the build names: ninja
# for Ninja (ninja-build), make for Unix Makefiles. One named by its path,
# as CMAKE_MAKE_PROGRAM, is CMake's to check.
function(require_build_program)
  if(CMAKE_MAKE_PROGRAM)
    return()
  elseif(CMAKE_GENERATOR MATCHES "^Ninja")
    require_program(CMAKE_MAKE_PROGRAM ninja ninja-build)
  elseif(CMAKE_GENERATOR STREQUAL "Unix Makefiles")
    require_program(CMAKE_MAKE_PROGRAM make make)
  endif()
endfunction()

# find_tool(VARIABLE NAME PACKAGE)
# As require_program, for a tool that only targets of their own run (the
# benchmark, the instruction count), none of which building the programs
# needs: where NAME is missing the tree still configures. Sets
# VARIABLE_CHECK to a target, on which each target that runs the tool
# depends, that fails with require_program's message where NAME is missing.
function(find_tool variable name package)
  find_program(${variable} ${name} PATHS ENV PATH NO_DEFAULT_PATH)
  set(check check_${name})
  if(${variable})
    add_custom_target(${check})
  else()
    add_custom_target(${check}
      COMMAND ${CMAKE_COMMAND}
        "-DMESSAGE=${name} is missing: apt-get install ${package}"
        -P ${PROJECT_SOURCE_DIR}/cmake/fail.cmake)
  endif()
  set(${variable}_CHECK ${check} PARENT_SCOPE)
endfunction()
