# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for sh4 Linux.
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(CROSS_TRIPLET sh4-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
