# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mips64el Linux, MIPS's little-
# endian n64.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(CROSS_TRIPLET mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
