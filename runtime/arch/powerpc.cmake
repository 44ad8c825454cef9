# SPDX-License-Identifier: MIT
# 32-bit powerpc: what the build, its tests and its packages know of the
# target.
set(RUNTIME_ARCH_ELF_MACHINE 20)  # EM_PPC
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_PPC_RELATIVE
set(RUNTIME_ARCH_ENTRY_RELOCATES ON)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "sc")
set(RUNTIME_ARCH_KERNEL_ENTRIES "sc|scv")
