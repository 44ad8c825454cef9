# SPDX-License-Identifier: MIT
# alpha: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 36902)  # EM_ALPHA, unofficial as ever
set(RUNTIME_ARCH_RELATIVE_RELOCATION 27)  # R_ALPHA_RELATIVE
# g++ 12 has no -static-pie link here.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS ${RUNTIME_ARCH_PIE_LINK})
# A call loads the callee's address from the GOT, for the callee to derive
# its gp from, unless the code is known to lie within a branch's reach:
# that word would be a relocation record. Small text calls every function
# of the program with a branch, sharing the caller's gp.
set(RUNTIME_ARCH_COMPILE_OPTIONS -msmall-text)
# The division routines that g++ calls at -Os, which are the C library's
# here.
set(RUNTIME_ARCH_COMPILER_CALLS alpha_division)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "callsys")
set(RUNTIME_ARCH_KERNEL_ENTRIES "callsys|call_pal")
