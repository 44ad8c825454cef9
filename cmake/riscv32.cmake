# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for riscv32 Linux, which Debian does
# not build: riscv64's compilers and binutils, told the 32-bit
# architecture and its double-float ABI, and qemu-riscv32. The compilers'
# own default triplet is riscv64's, so the target's is stated for what
# names the port, and clang is told it.
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CROSS_TRIPLET riscv64-linux-gnu)
set(CROSS_TARGET_TRIPLET riscv32-linux-gnu)
set(CROSS_QEMU qemu-riscv32)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
foreach(language IN ITEMS C CXX)
  string(APPEND CMAKE_${language}_FLAGS_INIT " -march=rv32gc -mabi=ilp32d")
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -march=rv32gc -mabi=ilp32d")
