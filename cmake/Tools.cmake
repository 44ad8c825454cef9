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
