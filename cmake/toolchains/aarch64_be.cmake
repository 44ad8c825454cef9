# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for big-endian aarch64 Linux, which
# Debian does not build: aarch64's compilers and binutils, told
# -mbig-endian. The compilers' own default triplet is
# aarch64's, so the target's is stated for what names the port (the
# packages, dpkg's architecture).
set(CMAKE_SYSTEM_PROCESSOR aarch64_be)
set(CROSS_TRIPLET aarch64-linux-gnu)
set(CROSS_TARGET_TRIPLET aarch64_be-linux-gnu)
set(CROSS_TARGET_FLAGS -mbig-endian)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
