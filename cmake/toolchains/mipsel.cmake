# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mipsel Linux, MIPS's little-endian
# o32.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(CROSS_TRIPLET mipsel-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
