# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for ppc64 Linux.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(CROSS_TRIPLET powerpc64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
