# SPDX-License-Identifier: MIT
# The tools that the build and its tests run, each found when the tree is
# configured, so that those that are missing fail there, all in one
# message that names the Debian package of each, rather than one a try, a
# step long after, or a test that skips.

# shell_quoted(OUT TEXT)
# TEXT as one word that pastes into a shell: as it is where it holds only
# characters that a shell takes literally, in single quotes otherwise.
function(shell_quoted out text)
  if(text MATCHES "^[A-Za-z0-9_./+,:=@%-]+$")
    set(${out} "${text}" PARENT_SCOPE)
  else()
    string(REPLACE "'" "'\\''" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
  endif()
endfunction()

# note_missing_tool(NAME PACKAGE)
# Notes that NAME, which PACKAGE installs, is missing, for
# report_missing_tools.
function(note_missing_tool name package)
  set_property(GLOBAL APPEND PROPERTY MISSING_TOOLS ${name})
  set_property(GLOBAL APPEND PROPERTY MISSING_PACKAGES ${package})
endfunction()

# require_program(VARIABLE NAME PACKAGE)
# Sets VARIABLE, a cache entry, to where NAME is on PATH, or notes it
# missing.
function(require_program variable name package)
  find_program(${variable} ${name} PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT ${variable})
    note_missing_tool(${name} ${package})
  endif()
endfunction()

# report_missing_tools()
# Fails where require_program has noted a missing tool, naming each and,
# in one line that installs them all, their packages.
function(report_missing_tools)
  get_property(tools GLOBAL PROPERTY MISSING_TOOLS)
  if(NOT tools)
    return()
  endif()
  get_property(packages GLOBAL PROPERTY MISSING_PACKAGES)
  # A toolchain file is read more than once, its tools looked for each time.
  list(REMOVE_DUPLICATES tools)
  list(REMOVE_DUPLICATES packages)
  string(JOIN ", " tools ${tools})
  string(JOIN " " packages ${packages})
  message(FATAL_ERROR "Missing: ${tools}. Install them with:\n"
    "  apt-get install ${packages}")
endfunction()

# require_tools()
# Requires what the tree's build runs beside its compiler (gzip) and,
# where it has tests, what they run: GoogleTest, dpkg's and lintian's
# tools, tar, natively groff for the manual pages' test and valgrind for
# the benchmark's, and strace and gdb where the programs run as they are. Called
# before the compiler is enabled, so that one message names whatever is
# missing.
function(require_tools)
  require_program(GZIP gzip gzip)
  if(DEFINED BUILD_TESTING AND NOT BUILD_TESTING)
    return()
  endif()
  find_path(GTEST_HEADERS gtest/gtest.h NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GTEST_HEADERS)
    note_missing_tool(GoogleTest libgtest-dev)
  endif()
  require_program(DPKG_ARCHITECTURE dpkg-architecture dpkg-dev)
  require_program(DPKG_DEB dpkg-deb dpkg)
  require_program(LINTIAN lintian lintian)
  require_program(TAR tar tar)
  # A cross tree's tests, built in a tree of their own (TESTED_TREE_FACTS),
  # have neither.
  if(NOT CMAKE_CROSSCOMPILING AND NOT TESTED_TREE_FACTS)
    require_program(GROFF groff groff-base)
    require_program(VALGRIND valgrind valgrind)
  endif()
  # The kernel's headers for a cross tree's target, which the check of the
  # run time's kernel ABI reads, in a package named for its Debian
  # architecture, which dpkg-architecture tells once it is there.
  # A toolchain file whose target Debian has no such headers for says so
  # (CROSS_KERNEL_HEADERS off), and its layer states their facts.
  if(CMAKE_CROSSCOMPILING AND NOT DEFINED CROSS_KERNEL_HEADERS
      AND NOT EXISTS /usr/${CROSS_TRIPLET}/include/asm/unistd.h
      AND DPKG_ARCHITECTURE)
    execute_process(
      COMMAND ${DPKG_ARCHITECTURE} -t ${CROSS_TRIPLET} -qDEB_HOST_ARCH
      OUTPUT_VARIABLE debian_architecture OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    note_missing_tool("the kernel's headers for ${CROSS_TRIPLET}"
      linux-libc-dev-${debian_architecture}-cross)
  endif()
  # The emulator traces the system calls where it runs the programs, and
  # no debugger is run under it.
  if(TARGET_PROGRAMS_RUN AND NOT TARGET_PROGRAM_EMULATOR)
    require_program(STRACE strace strace)
    require_program(GDB gdb gdb)
  endif()
endfunction()

# require_cxx_compiler()
# Requires the C++ compiler that the build names, by a preset or a
# toolchain file, or else g++, where its name tells its Debian package:
# g++, a cross compiler <triplet>-g++ (g++-<triplet>, with '_' as '-'),
# or clang++-N (clang-N) and the lld-N that it links with. A compiler
# named by its path is CMake's to check.
function(require_cxx_compiler)
  set(compiler g++)
  if(CMAKE_CXX_COMPILER)
    set(compiler ${CMAKE_CXX_COMPILER})
  endif()
  if(compiler STREQUAL "g++")
    set(package g++)
  elseif(compiler MATCHES "^(.+)-g\\+\\+$")
    string(REPLACE "_" "-" package g++-${CMAKE_MATCH_1})
  elseif(compiler MATCHES "^clang\\+\\+-([0-9]+)$")
    set(package clang-${CMAKE_MATCH_1})
    require_program(RUNTIME_LLD_PATH ld.lld-${CMAKE_MATCH_1}
      lld-${CMAKE_MATCH_1})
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
# depends, that fails with "NAME is missing: apt-get install PACKAGE",
# and the command that configures the tree again, which finds it once it
# is installed, where NAME is missing.
function(find_tool variable name package)
  find_program(${variable} ${name} PATHS ENV PATH NO_DEFAULT_PATH)
  set(check check_${name})
  if(${variable})
    add_custom_target(${check})
  else()
    shell_quoted(tree "${PROJECT_BINARY_DIR}")
    add_custom_target(${check}
      COMMAND ${CMAKE_COMMAND}
        "-DMESSAGE=${name} is missing: apt-get install ${package}, then \
configure the tree again: cmake ${tree}"
        -P ${PROJECT_SOURCE_DIR}/cmake/fail.cmake VERBATIM)
  endif()
  set(${variable}_CHECK ${check} PARENT_SCOPE)
endfunction()

# ask_cxx_compiler(VARIABLE OPTION...)
# What the build's C++ compiler prints for OPTIONs, as it compiles for the
# build's target: clang answers for the build machine unless it is told
# the target.
function(ask_cxx_compiler variable)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND flags --target=${CMAKE_CXX_COMPILER_TARGET})
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${ARGN}
    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${answer} PARENT_SCOPE)
endfunction()
