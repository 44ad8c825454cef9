# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mipsr6el Linux, MIPS release 6's
# little-endian o32.
set(CMAKE_SYSTEM_PROCESSOR mipsisa32r6el)
set(CROSS_TRIPLET mipsisa32r6el-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
