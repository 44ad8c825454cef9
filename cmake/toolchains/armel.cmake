# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for armel Linux: ARMv5TE, ARM
# state, soft float, the compiler's defaults.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_TRIPLET arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
