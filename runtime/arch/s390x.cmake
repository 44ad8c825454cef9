# SPDX-License-Identifier: MIT
# s390x: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 22)  # EM_S390
set(RUNTIME_ARCH_DEBIAN s390x)
set(RUNTIME_ARCH_RELATIVE_RELOCATION 12)  # R_390_RELATIVE
set(RUNTIME_ARCH_LINK_OPTIONS)
# The dynamic relocation table's section.
set(RUNTIME_ARCH_RELOCATIONS .rela.dyn)
# How the code enters the kernel.
# Its number is the instruction's operand.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "svc *")
set(RUNTIME_ARCH_KERNEL_ENTRIES "svc")
