# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for riscv32 Linux, which Debian does
# not build: riscv64's compilers and binutils, told the 32-bit
# architecture and its double-float ABI. The compilers'
# own default triplet is riscv64's, so the target's is stated for what
# names the port.
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CROSS_TRIPLET riscv64-linux-gnu)
set(CROSS_TARGET_TRIPLET riscv32-linux-gnu)
set(CROSS_TARGET_FLAGS -march=rv32gc -mabi=ilp32d)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
