# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mips64 Linux, MIPS's big-endian
# n64.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(CROSS_TRIPLET mips64-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
