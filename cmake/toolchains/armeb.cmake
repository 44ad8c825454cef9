# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for armeb Linux, big-endian 32-bit
# ARM (BE32, soft float), which Debian does not build: armel's compilers
# and binutils, told -mbig-endian. The compilers' own
# default triplet is armel's, so the target's is stated for what names the
# port.
set(CMAKE_SYSTEM_PROCESSOR armeb)
set(CROSS_TRIPLET arm-linux-gnueabi)
set(CROSS_TARGET_TRIPLET armeb-linux-gnueabi)
set(CROSS_TARGET_FLAGS -mbig-endian)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
