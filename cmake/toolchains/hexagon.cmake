# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for hexagon Linux, which Debian does
# not build and has no compiler, binutils or kernel headers for: clang-19
# with lld-19 and LLVM's own tools. clang's Linux target
# for hexagon is musl's; the programs use no C library.
set(CMAKE_SYSTEM_PROCESSOR hexagon)
set(CROSS_TRIPLET hexagon-linux-musl)
set(CROSS_COMPILER clang)
set(CROSS_LLVM_TOOLS ON)
# No kernel headers: the layer states their facts.
set(CROSS_KERNEL_HEADERS OFF)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
