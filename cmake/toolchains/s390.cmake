# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for s390 Linux, the 31-bit ABI,
# which Debian 12 does not build: s390x's compilers and binutils, told
# -m31. Nothing here runs its programs: the tests read them as files. The
# compilers' own default triplet is s390x's, so the target's is stated for
# what names the port.
set(CMAKE_SYSTEM_PROCESSOR s390)
set(CROSS_TRIPLET s390x-linux-gnu)
set(CROSS_TARGET_TRIPLET s390-linux-gnu)
set(CROSS_NOT_RUN_BECAUSE "qemu-s390x refuses 31-bit programs, and qemu-user \
has no other s390 emulator")
set(CROSS_TARGET_FLAGS -m31)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
