# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for hppa Linux.
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(CROSS_TRIPLET hppa-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
