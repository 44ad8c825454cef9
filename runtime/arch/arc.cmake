# SPDX-License-Identifier: MIT
# arc (ARCv2): what the build, its tests and its packages know of the
# target.
set(RUNTIME_ARCH_ELF_MACHINE 195)  # EM_ARC_COMPACT2
set(RUNTIME_ARCH_RELATIVE_RELOCATION 56)  # R_ARC_RELATIVE
# g++ 12 has no -static-pie link here. ld's default entry is __start, and
# without --entry it enters at the start of the code.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS ${RUNTIME_ARCH_PIE_LINK})
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:--entry=_start)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "trap_s 0")
set(RUNTIME_ARCH_KERNEL_ENTRIES "trap_s|trap0|swi|swi_s")
# `trap_s 0` takes the number in r8 and the arguments from r0 (the
# kernel's arch/arc/include/asm/syscall.h), and the entry reserves
# nothing: the ABI has no area below the stack pointer for a callee.
set(RUNTIME_ARCH_NUMBER_REGISTER r8)
set(RUNTIME_ARCH_ARGUMENT_REGISTERS "r0|r1|r2|r3")
set(RUNTIME_ARCH_STACK_POINTER sp)
