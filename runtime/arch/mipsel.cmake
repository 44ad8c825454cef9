# SPDX-License-Identifier: MIT
# mipsel, the o32 ABI: what the build, its tests and its packages know of
# the target, on what both MIPS ABIs share (mips.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/mips.cmake)
set(RUNTIME_ARCH_DEBIAN mipsel)
# Every o32 function finds its GOT through _gp_disp, which lld defines only
# where an input refers to it before link-time optimisation compiles the
# code that does: so clang's link asks for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND RUNTIME_ARCH_LINK_OPTIONS LINKER:-u,_gp_disp)
endif()
