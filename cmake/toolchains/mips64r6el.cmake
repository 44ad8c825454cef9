# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mips64r6el Linux, MIPS release 6's
# little-endian n64.
set(CMAKE_SYSTEM_PROCESSOR mipsisa64r6el)
set(CROSS_TRIPLET mipsisa64r6el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
