# SPDX-License-Identifier: MIT
# The options that work around a compiler, or a tool that it drives, on
# one target: one row each, with its reason above it. A row applies where
# the compiler, its version and the target match, after the layer's own
# options (runtime/arch/arch.cmake), so that no other compiler or target
# pays for it. The workarounds in code are runtime/internal/
# compiler_defects.hpp's.
#
#   compiler  CMAKE_CXX_COMPILER_ID (GNU, Clang), or any
#   versions  the compiler's versions that take it: all, or <N, those
#             whose major version is below N
#   target    a layer (runtime/arch/<family>.cmake), with its ABI where
#             the layer names one (RUNTIME_ARCH_ABI)
#   where     compile or link, which the options join, or unwind, which
#             they replace (RUNTIME_ARCH_UNWIND_OPTIONS)
#   options   what the compiler is told, separated by blanks
set(compiler_workarounds
  # clang compiles for the old BSS PLT unless told; Debian's powerpc uses
  # the secure PLT, as g++ does. Tried with clang 19.1.7, Debian 12's and
  # Debian 13's: without it the programs pass their tests too, with a text
  # 4 bytes longer.
  "Clang | all | powerpc | compile | -msecure-plt"
  # clang-19 vectorises with LSX by default, which qemu-loongarch64 7.2
  # does not run (SIGILL, in memset at -Os); g++ 14 takes the option too.
  "any | all | loongarch64 | compile | -mno-lsx"
  # GNU ld 2.40 relaxes by default on alpha: it turns a call through the
  # GOT into a branch, which the shipped build needs (a call of memcpy
  # would leave a GOT word to relocate), but then fails to link a program
  # that calls the memory functions where the start relocates, in every
  # other build type ("could not find output section .rela.dyn for input
  # section .rela.dyn").
  "GNU | all | alpha | link | $<$<NOT:$<CONFIG:Release>>:-Wl,--no-relax>"
  # With g++'s unwind tables, GNU ld 2.40's n32 link leaves a relocation
  # record (R_MIPS_NONE), and the program then takes the relocating start.
  "GNU | all | mips n32 | unwind | -fno-asynchronous-unwind-tables -fno-unwind-tables"
  # Every o32 function finds its GOT through _gp_disp, which lld 19
  # defines only where an input refers to it before link-time
  # optimisation compiles the code that does.
  "Clang | all | mips o32 | link | LINKER:-u,_gp_disp"
)

string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
string(STRIP "${family} ${RUNTIME_ARCH_ABI}" target_abi)
foreach(row IN LISTS compiler_workarounds)
  string(REGEX REPLACE " *\\| *" ";" fields "${row}")
  list(GET fields 0 compiler)
  list(GET fields 1 versions)
  list(GET fields 2 target)
  list(GET fields 3 where)
  list(GET fields 4 options)
  if(NOT compiler MATCHES "^(any|${CMAKE_CXX_COMPILER_ID})$"
      OR NOT target MATCHES "^(${family}|${target_abi})$")
    continue()
  endif()
  if(versions MATCHES "^<([0-9]+)$")
    if(NOT compiler_major LESS CMAKE_MATCH_1)
      continue()
    endif()
  elseif(NOT versions STREQUAL "all")
    message(FATAL_ERROR "A workaround's versions are all or <N: ${row}")
  endif()
  separate_arguments(options)
  if(where STREQUAL "compile")
    list(APPEND RUNTIME_ARCH_COMPILE_OPTIONS ${options})
  elseif(where STREQUAL "link")
    list(APPEND RUNTIME_ARCH_LINK_OPTIONS ${options})
  elseif(where STREQUAL "unwind")
    set(RUNTIME_ARCH_UNWIND_OPTIONS ${options})
  else()
    message(FATAL_ERROR "A workaround is for compile, link or unwind: ${row}")
  endif()
endforeach()
