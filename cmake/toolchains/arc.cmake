# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for arc Linux (ARCv2), which Debian
# 12 does not build. Nothing here runs its programs (qemu has no ARC): the
# tests read them as files.
set(CMAKE_SYSTEM_PROCESSOR arc)
set(CROSS_TRIPLET arc-linux-gnu)
set(CROSS_NOT_RUN_BECAUSE "qemu has no ARC emulator")
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
