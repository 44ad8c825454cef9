# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for mipsn32 Linux, MIPS's
# big-endian n32: mips64's compilers and binutils, told
# -mabi=n32. The compilers' own default triplet is
# n64's, so the target's is stated for what names the port.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(CROSS_TRIPLET mips64-linux-gnuabi64)
set(CROSS_TARGET_TRIPLET mips64-linux-gnuabin32)
set(CROSS_TARGET_FLAGS -mabi=n32)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
