# SPDX-License-Identifier: MIT
# aarch64: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 183)  # EM_AARCH64
set(RUNTIME_ARCH_RELATIVE_RELOCATION 1027)  # R_AARCH64_RELATIVE
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "svc 0x0")
set(RUNTIME_ARCH_KERNEL_ENTRIES "svc|hvc|smc")
