# SPDX-License-Identifier: MIT
# hexagon: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 164)  # EM_QDSP6
set(RUNTIME_ARCH_RELATIVE_RELOCATION 35)  # R_HEX_RELATIVE
# clang-19 makes an ET_EXEC of a -static-pie here; these ask the linker
# for the position-independent executable with no interpreter.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS LINKER:-pie LINKER:--no-dynamic-linker
  LINKER:-z,text)
# How the code enters the kernel, as llvm-objdump writes it (less its
# '#'s and the packet's braces).
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "trap0(0x1)")
set(RUNTIME_ARCH_KERNEL_ENTRIES "trap0*|trap1*")
# Debian 12 has no kernel headers for hexagon, so the facts that the
# check of the kernel ABI takes from them elsewhere are stated here, as
# Linux 6.1 defines them for it: its asm/unistd.h
# (arch/hexagon/include/uapi/asm/unistd.h) is
# include/uapi/asm-generic/unistd.h with the calls of 32-bit times (the
# table, with no poll), its asm/signal.h is
# include/uapi/asm-generic/signal.h (SIGXFSZ, SIG_BLOCK; a struct sigaction of
# handler, flags and a 64-bit mask, no restorer) and its errno numbers are
# include/uapi/asm-generic/errno-base.h's (EAGAIN).
set(RUNTIME_ARCH_KERNEL_FACTS SYS_WRITE=64 SYS_WRITEV=66 SYS_PPOLL=73
  SYS_EXIT_GROUP=94 SYS_RT_SIGACTION=134 SYS_RT_SIGPROCMASK=135
  SIGXFSZ=25 SIG_BLOCK=0 EAGAIN=11
  SIGACTION_SIZE=16 SIGACTION_FLAGS_AT=4 SIGACTION_MASK_AT=8)
