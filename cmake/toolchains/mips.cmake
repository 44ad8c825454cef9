# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mips Linux, MIPS's big-endian o32.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(CROSS_TRIPLET mips-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
