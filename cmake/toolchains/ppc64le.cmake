# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for ppc64le Linux.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CROSS_TRIPLET powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
