# SPDX-License-Identifier: MIT
# sh4: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 42)  # EM_SH
set(RUNTIME_ARCH_RELATIVE_RELOCATION 165)  # R_SH_RELATIVE
# g++ 12 has no -static-pie link here.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS ${RUNTIME_ARCH_PIE_LINK})
# How the code enters the kernel: objdump writes the trap's number, 0x1N
# for N arguments, in decimal.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "trapa 17|trapa 19|trapa 20")
set(RUNTIME_ARCH_KERNEL_ENTRIES "trapa")
# Linux follows each trap of its own with five `or r0, r0`, against a
# hardware bug (OR_R0_R0 in arch/sh/kernel/signal_32.c), as Debian's sh4
# C library does.
string(JOIN "|" RUNTIME_ARCH_TRAP_PADDING
  "or r0,r0" "or r0,r0" "or r0,r0" "or r0,r0" "or r0,r0")
