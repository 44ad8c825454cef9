# SPDX-License-Identifier: MIT
# loongarch64: what the build, its tests and its packages know of the
# target.
set(RUNTIME_ARCH_ELF_MACHINE 258)  # EM_LOONGARCH
set(RUNTIME_ARCH_RELATIVE_RELOCATION 3)  # R_LARCH_RELATIVE
# How the code enters the kernel, as llvm-objdump writes it and as GNU
# objdump does.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "syscall 0|syscall 0x0")
set(RUNTIME_ARCH_KERNEL_ENTRIES "syscall")
# The kernel may change t0 to t8 at `syscall 0`: Linux's handle_syscall
# (arch/loongarch/kernel/entry.S) returns by RESTORE_ALL_AND_RET, which
# restores no temporary register. The stores read their first operand;
# the branches end the straight-line code after a trap.
string(JOIN "|" RUNTIME_ARCH_KERNEL_CHANGES
  $t0 $t1 $t2 $t3 $t4 $t5 $t6 $t7 $t8)
string(JOIN "|" RUNTIME_ARCH_STORES st.* stptr.* stx.* sc.*)
string(JOIN "|" RUNTIME_ARCH_BRANCHES b bl beq bne blt bge bltu bgeu beqz
  bnez bceqz bcnez bgt ble bgtu bleu bgez bltz blez bgtz jirl jr ret)
# Debian 12 has no kernel headers for loongarch64 (Debian 13's g++ brings
# them), so the facts that the
# check of the kernel ABI takes from them elsewhere are stated here, as
# Linux 6.1 defines them for it: its asm/unistd.h is
# include/uapi/asm-generic/unistd.h (the table, with no poll), its
# asm/signal.h is include/uapi/asm-generic/signal.h (SIGXFSZ, SIG_BLOCK; a struct
# sigaction of handler, flags and a 64-bit mask, no restorer) and its
# errno numbers are include/uapi/asm-generic/errno-base.h's (EAGAIN).
set(RUNTIME_ARCH_KERNEL_FACTS SYS_WRITE=64 SYS_WRITEV=66 SYS_PPOLL=73
  SYS_EXIT_GROUP=94 SYS_RT_SIGACTION=134 SYS_RT_SIGPROCMASK=135
  SIGXFSZ=25 SIG_BLOCK=0 EAGAIN=11
  SIGACTION_SIZE=24 SIGACTION_FLAGS_AT=8 SIGACTION_MASK_AT=16)
