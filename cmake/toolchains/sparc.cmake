# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for 32-bit sparc Linux (V8+), which
# Debian 12 does not build: sparc64's compilers and binutils, told -m32.
# Its row names qemu-sparc32plus, as qemu-sparc refuses V8+ programs. The
# compilers' own default triplet is sparc64's, so the target's is stated
# for what names the port.
set(CMAKE_SYSTEM_PROCESSOR sparc)
set(CROSS_TRIPLET sparc64-linux-gnu)
set(CROSS_TARGET_TRIPLET sparc-linux-gnu)
set(CROSS_TARGET_FLAGS -m32)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
