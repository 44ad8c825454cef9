# SPDX-License-Identifier: MIT
# 32-bit powerpc: what the build, its tests and its packages know of the
# target.
set(RUNTIME_ARCH_ELF_MACHINE 20)  # EM_PPC
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_PPC_RELATIVE
set(RUNTIME_ARCH_ENTRY_RELOCATES ON)
# More than elsewhere, for what no hand-written program needs: compiled
# code reaches each text through a word of .got2, loaded from a base that
# each function derives from its own address, and the entry relocates
# each of those words first, seven instructions a word.
set(RUNTIME_ARCH_INSTRUCTION_FACTOR 4.5)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "sc")
set(RUNTIME_ARCH_KERNEL_ENTRIES "sc|scv")
