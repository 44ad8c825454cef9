# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for riscv64 Linux.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CROSS_TRIPLET riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
