# SPDX-License-Identifier: MIT
# ppc64le: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 21)  # EM_PPC64
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_PPC64_RELATIVE
# More than elsewhere, as ppc64le has no PC-relative data addressing:
# each address takes two instructions from the TOC, which g++ spends on
# each text apart where clang shares one; and the branch that turns a
# failure into -errno follows every `sc`, rt_sigaction's too.
set(RUNTIME_ARCH_INSTRUCTION_FACTOR 2.6)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "sc")
set(RUNTIME_ARCH_KERNEL_ENTRIES "sc|scv")
