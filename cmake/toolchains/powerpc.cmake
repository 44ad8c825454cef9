# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for powerpc Linux.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CROSS_TRIPLET powerpc-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
