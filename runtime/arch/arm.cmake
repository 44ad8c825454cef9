# SPDX-License-Identifier: MIT
# 32-bit ARM, the EABI: what the build, its tests and its packages know of
# the target.
set(RUNTIME_ARCH_ELF_MACHINE 40)  # EM_ARM
set(RUNTIME_ARCH_RELATIVE_RELOCATION 23)  # R_ARM_RELATIVE
# armeb, big-endian, which Debian does not build (dpkg's armeb is the old
# ABI's, armeb-linux-gnu): its compiler's libgcc is armel's,
# little-endian, so the run time brings the EABI's 64-bit division.
if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
  set(RUNTIME_ARCH_LIBGCC OFF)
  list(APPEND RUNTIME_ARCH_COMPILER_CALLS eabi_division)
endif()
# Thumb's frame pointer is r7, where the system call takes its number:
# without one, g++ leaves r7 to the system call's asm at every level, where
# at -O0 it refuses ("r7 cannot be used in 'asm' here").
set(RUNTIME_ARCH_COMPILE_OPTIONS -fomit-frame-pointer)
# The EABI's unwind tables name a personality routine, which nothing here
# has, and clang's code with them runs one instruction more.
set(RUNTIME_ARCH_UNWIND_OPTIONS -fno-asynchronous-unwind-tables
  -fno-unwind-tables)
# Its records have no addend: the table is .rel.dyn.
set(RUNTIME_ARCH_RELOCATIONS .rel.dyn)
# How the code enters the kernel.
# In ARM code as in Thumb code (armhf's), as objdump writes each.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "svc 0|svc 0x00000000")
set(RUNTIME_ARCH_KERNEL_ENTRIES "svc|swi")
