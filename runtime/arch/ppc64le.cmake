# SPDX-License-Identifier: MIT
# ppc64le: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 21)  # EM_PPC64
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_PPC64_RELATIVE
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "sc")
set(RUNTIME_ARCH_KERNEL_ENTRIES "sc|scv")
