# SPDX-License-Identifier: MIT
# m68k: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 4)  # EM_68K
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_68K_RELATIVE
# Position-independent code reaches its data through the GOT, whose words
# a static-pie must relocate before the start's C++ can read anything;
# relative to the program counter, it reaches everything with no record.
set(RUNTIME_ARCH_COMPILE_OPTIONS -mpcrel)
# g++ 12 has no -static-pie link here.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS ${RUNTIME_ARCH_PIE_LINK})
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "trap 0")
set(RUNTIME_ARCH_KERNEL_ENTRIES "trap")
