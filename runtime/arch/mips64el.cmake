# SPDX-License-Identifier: MIT
# mips64el, the n64 ABI: what the build, its tests and its packages know of
# the target, on what both MIPS ABIs share (mips.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/mips.cmake)
set(RUNTIME_ARCH_DEBIAN mips64el)
