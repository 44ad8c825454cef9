# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for i386 Linux. The x86-64 kernel
# runs i386 programs itself, so the tests start them as they are, without
# qemu, which still counts their instructions, as it does every
# architecture's.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROSS_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
