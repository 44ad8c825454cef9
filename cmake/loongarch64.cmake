# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for loongarch64 Linux, which Debian
# 12 does not build and has no compiler, binutils or kernel headers for:
# clang-19 with lld-19 and LLVM's own tools, and qemu-loongarch64.
set(CMAKE_SYSTEM_PROCESSOR loongarch64)
set(CROSS_TRIPLET loongarch64-linux-gnu)
set(CROSS_QEMU qemu-loongarch64)
set(CROSS_COMPILER clang)
set(CROSS_LLVM_TOOLS ON)
# No kernel headers: the layer states their facts.
set(CROSS_KERNEL_HEADERS OFF)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
