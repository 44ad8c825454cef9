# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mipsr6 Linux, MIPS release 6's
# big-endian o32.
set(CMAKE_SYSTEM_PROCESSOR mipsisa32r6)
set(CROSS_TRIPLET mipsisa32r6-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
