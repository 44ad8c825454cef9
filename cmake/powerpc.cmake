# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for powerpc Linux.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CROSS_TRIPLET powerpc-linux-gnu)
set(CROSS_QEMU qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
# clang-19 searches lib32 before the target's own libraries, where an
# x86-64 machine keeps i386 ones, which lld refuses rather than skip; and
# it compiles for the old BSS PLT, with which every test that links the C
# library crashed before main: Debian's powerpc uses the secure PLT.
if(CROSS_COMPILER STREQUAL "clang")
  foreach(language IN ITEMS C CXX)
    string(APPEND CMAKE_${language}_FLAGS_INIT " -msecure-plt")
  endforeach()
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -L/usr/${CROSS_TRIPLET}/lib")
endif()
