# SPDX-License-Identifier: MIT
# MIPS: what the build, its tests and its packages know of the target, in
# the ABI that the compiler builds for.
set(RUNTIME_ARCH_ELF_MACHINE 8)  # EM_MIPS
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
  #if _MIPS_SIM != _ABIN32
  #error "another ABI"
  #endif
  int main() {}]] RUNTIME_ARCH_MIPS_N32)
set(RUNTIME_ARCH_RELATIVE_RELOCATION 0)  # none: the entry moves the GOT
if(RUNTIME_ARCH_MIPS_N32)
  # Its unoptimised data holds these, which the start applies.
  set(RUNTIME_ARCH_RELATIVE_RELOCATION 3)  # R_MIPS_REL32
  # The compiler's libgcc is n64's; n32's 64-bit registers divide alone.
  set(RUNTIME_ARCH_LIBGCC OFF)
  # lld refuses n32 bitcode objects ("incompatible with elf32ltsmipn32"):
  # clang's link-time optimisation is done before it. Tried with lld
  # 19.1.7, the one of Debian 12 and of Debian 13 that the presets use.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(RUNTIME_ARCH_LTO_BEFORE_LINK ON)
  endif()
  set(RUNTIME_ARCH_ABI n32)
elseif(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_ABI o32)
else()
  set(RUNTIME_ARCH_ABI n64)
endif()
# ld's default entry on MIPS is __start.
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:--entry=_start)
# The distances that the entry's fix-up takes from the link.
set(RUNTIME_ARCH_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mips.ld)
# The entry moves the GOT's local entries by the load bias.
set(RUNTIME_ARCH_GOT_FIXUP ON)
# Its records have no addend: the table is .rel.dyn.
set(RUNTIME_ARCH_RELOCATIONS .rel.dyn)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "syscall")
set(RUNTIME_ARCH_KERNEL_ENTRIES "syscall")
