# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for ppc64 Linux.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(CROSS_TRIPLET powerpc64-linux-gnu)
set(CROSS_QEMU qemu-ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
