# SPDX-License-Identifier: MIT
# x86-64: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 62)  # EM_X86_64
set(RUNTIME_ARCH_RELATIVE_RELOCATION 8)  # R_X86_64_RELATIVE
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "syscall")
set(RUNTIME_ARCH_KERNEL_ENTRIES "syscall|sysenter|int")
