# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for sparc64 Linux.
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(CROSS_TRIPLET sparc64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
