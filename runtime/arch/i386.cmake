# SPDX-License-Identifier: MIT
# i386: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 3)  # EM_386
set(RUNTIME_ARCH_RELATIVE_RELOCATION 8)  # R_386_RELATIVE
# Its records have no addend: the table is .rel.dyn.
set(RUNTIME_ARCH_RELOCATIONS .rel.dyn)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "int $0x80")
set(RUNTIME_ARCH_KERNEL_ENTRIES "int|syscall|sysenter")
