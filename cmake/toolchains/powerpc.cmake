# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for powerpc Linux.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CROSS_TRIPLET powerpc-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
# clang compiles for the old BSS PLT unless told; Debian's powerpc uses
# the secure PLT, as g++ does, and so do the programs with either. Tried
# with clang 19.1.7, Debian 12's and Debian 13's: without the option the
# programs pass their tests too, with a text 4 bytes longer.
if(CROSS_COMPILER STREQUAL "clang")
  foreach(language IN ITEMS C CXX)
    string(APPEND CMAKE_${language}_FLAGS_INIT " -msecure-plt")
  endforeach()
endif()
