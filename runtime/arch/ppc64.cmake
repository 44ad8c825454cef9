# SPDX-License-Identifier: MIT
# ppc64, big-endian with the ELFv1 ABI: what the build, its tests and its
# packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 21)  # EM_PPC64
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_PPC64_RELATIVE
set(RUNTIME_ARCH_ENTRY_RELOCATES ON)
# The link address of the entry's code, for its descriptor, in the
# programs and the floors alike.
set(RUNTIME_ARCH_LAYOUT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ppc64.ld)
# The entry point is a function descriptor.
set(RUNTIME_ARCH_ENTRY_DESCRIPTOR ON)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "sc")
set(RUNTIME_ARCH_KERNEL_ENTRIES "sc|scv")
