# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for x32 Linux. Neither this
# machine's kernel, built without the x32 ABI, nor qemu-user runs x32
# programs: the tests read the programs as files without running them.
set(CMAKE_SYSTEM_PROCESSOR x32)
set(CROSS_TRIPLET x86_64-linux-gnux32)
set(CROSS_NOT_RUN_BECAUSE "qemu-user has no x32, and a Linux kernel runs \
x32 programs only where it is built with CONFIG_X86_X32_ABI")
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
