// SPDX-License-Identifier: MIT
// mips64el, the n64 ABI. `syscall` takes the number in v0 ($2) and the
// arguments in a0 to a3 ($4 to $7), and answers in v0; it reports a failure
// by setting a3 to non-zero, with a positive errno in v0, which Syscall4
// turns into -errno as every other architecture answers. It clobbers $1,
// $3, $8 to $15, $24, $25, hi and lo. The numbers are those of the n64
// table, which starts at 5000.
#ifndef RUNTIME_ARCH_MIPS64EL_HPP_
#define RUNTIME_ARCH_MIPS64EL_HPP_

namespace rt::internal::arch {

inline constexpr long kSysPoll = 5007;
inline constexpr long kSysRtSigaction = 5013;
inline constexpr long kSysWritev = 5019;
inline constexpr long kSysExitGroup = 5205;
inline constexpr long kSysPpoll = 5261;

// 25 is SIGCONT here.
inline constexpr int kSigxfsz = 31;

inline constexpr unsigned long kStackAlignment = 16;

// The number is moved into v0 right before `syscall`, where the
// kernel expects to find it when it restarts an interrupted call.
inline long Syscall4(long number, long a, long b, long c, long d) {
  register long v0 asm("$2");
  register long a0 asm("$4") = a;
  register long a1 asm("$5") = b;
  register long a2 asm("$6") = c;
  register long a3 asm("$7") = d;
  asm volatile("daddu $2, $0, %2\n\tsyscall"
               : "=&r"(v0), "+r"(a3)
               : "r"(number), "r"(a0), "r"(a1), "r"(a2)
               : "memory", "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13",
                 "$14", "$15", "$24", "$25", "hi", "lo");
  return a3 != 0 ? -v0 : v0;
}

// The kernel's struct sigaction on MIPS: the flags first, as an unsigned
// int padded to 8 bytes, then the handler and a mask of 128 signals.
struct SigAction {
  unsigned int flags;
  unsigned long handler;
  unsigned long mask[2];
};

}  // namespace rt::internal::arch

// A static-pie on MIPS has no relocation records, but the local entries of
// its GOT, through which all code reaches its data and functions, hold the
// addresses of the link; at a randomized load address every one is wrong.
// So before any C++ runs, the entry adds the load bias to each of them,
// got[2] up to DT_MIPS_LOCAL_GOTNO (got[0] and got[1] are the dynamic
// loader's, and there are no global entries). The dynamic table is read
// up to that tag with no end check: the linker always writes it there,
// and the ELF test holds both.
//
// t9 and ra are 0 at entry, so the entry's address comes from `bal`, and
// gp from it (.cpsetup). The bias is that address less the one that the
// unrelocated GOT holds for it. RuntimeStart derives its own gp from t9,
// so t9 is its address, computed from the entry's. The kernel enters with
// sp at argc; the ABI wants it 16-byte aligned, so that is made sure of. A
// zero frame pointer marks the outermost frame for debuggers. Written under
// noreorder, each branch's delay slot does the next useful step.
#define RT_ARCH_START_ASM                       \
  "  .text\n"                                   \
  "  .globl _start\n"                           \
  "  .type _start, @function\n"                 \
  "_start:\n"                                   \
  "  .set push\n"                               \
  "  .set noreorder\n"                          \
  "  bal 1f\n"                                  \
  "  move $fp, $zero\n"                         \
  "1:\n"                                        \
  "  .cpsetup $ra, $t8, 1b\n"                   \
  "  dla $t0, 1b\n"                             \
  "  dsubu $t0, $ra, $t0  # the bias\n"         \
  "  dla $t1, _DYNAMIC\n"                       \
  "  daddu $t1, $t1, $t0\n"                     \
  "  li $t2, 0x7000000a  # the tag\n"           \
  "2:\n"                                        \
  "  ld $t3, 0($t1)\n"                          \
  "  bne $t3, $t2, 2b\n"                        \
  "  daddiu $t1, $t1, 16\n"                     \
  "  ld $t3, -8($t1)  # the count\n"            \
  "  daddiu $t1, $gp, -0x7ff0 + 16  # got[2]\n" \
  "  dsll $t3, $t3, 3\n"                        \
  "  daddu $t3, $t3, $gp\n"                     \
  "  daddiu $t3, $t3, -0x7ff0  # the end\n"     \
  "  beq $t1, $t3, 4f\n"                        \
  "  nop\n"                                     \
  "3:\n"                                        \
  "  ld $t2, 0($t1)\n"                          \
  "  daddiu $t1, $t1, 8\n"                      \
  "  daddu $t2, $t2, $t0\n"                     \
  "  bne $t1, $t3, 3b\n"                        \
  "  sd $t2, -8($t1)\n"                         \
  "4:\n"                                        \
  "  daddiu $t9, $ra, RuntimeStart - 1b\n"      \
  "  li $t0, -16\n"                             \
  "  jalr $t9\n"                                \
  "  and $sp, $sp, $t0\n"                       \
  "  .set pop\n"                                \
  "  .size _start, . - _start\n"

#endif  // RUNTIME_ARCH_MIPS64EL_HPP_
