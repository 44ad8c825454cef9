# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for m68k Linux.
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(CROSS_TRIPLET m68k-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
