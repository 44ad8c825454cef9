# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for s390x Linux.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CROSS_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
