# SPDX-License-Identifier: MIT
# mipsel, the o32 ABI: what the build, its tests and its packages know of
# the target.
set(RUNTIME_ARCH_ELF_MACHINE 8)  # EM_MIPS
set(RUNTIME_ARCH_DEBIAN mipsel)
# ld's default entry on MIPS is __start, and g++ 12 gives a -static-pie an
# interpreter unless told not to.
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:--entry=_start LINKER:--no-dynamic-linker)
# The distances that the entry's fix-up takes from the link.
set(RUNTIME_ARCH_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mips.ld)
# The entry moves the GOT's local entries by the load bias.
set(RUNTIME_ARCH_GOT_FIXUP ON)
# The dynamic relocation table's section.
set(RUNTIME_ARCH_RELOCATIONS .rel.dyn)
# Every o32 function finds its GOT through _gp_disp, which lld defines only
# where an input refers to it before link-time optimisation compiles the
# code that does: so clang's link asks for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND RUNTIME_ARCH_LINK_OPTIONS LINKER:-u,_gp_disp)
endif()
