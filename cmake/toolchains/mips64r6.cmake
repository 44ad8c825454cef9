# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mips64r6 Linux, MIPS release
# 6's big-endian n64.
set(CMAKE_SYSTEM_PROCESSOR mipsisa64r6)
set(CROSS_TRIPLET mipsisa64r6-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
