# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for armhf Linux: ARMv7-A, Thumb-2,
# hard float, the compiler's defaults.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_TRIPLET arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
