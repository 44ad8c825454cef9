# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for alpha Linux.
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(CROSS_TRIPLET alpha-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
