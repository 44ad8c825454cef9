# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for aarch64 Linux.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROSS_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
