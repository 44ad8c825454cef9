# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for loongarch64 Linux, which Debian
# 12 does not build: Debian 13's g++ for it, or clang-19 (CROSS_COMPILER
# clang) with lld-19 and LLVM's own tools, as Debian 12 has no binutils or
# kernel headers for it.
set(CMAKE_SYSTEM_PROCESSOR loongarch64)
set(CROSS_TRIPLET loongarch64-linux-gnu)
if(CROSS_COMPILER STREQUAL "clang")
  set(CROSS_LLVM_TOOLS ON)
  # No kernel headers: the layer states their facts.
  set(CROSS_KERNEL_HEADERS OFF)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
