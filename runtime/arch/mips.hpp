// SPDX-License-Identifier: MIT
// What MIPS's two ABIs here, n64 and o32, share in either byte order and
// every release: the system call convention, SIGXFSZ, the struct
// sigaction, and the entry with its GOT fix-up. The including header gives its
// table's numbers and the ABI's word-size facts as RT_MIPS_* strings:
//
//   RT_MIPS_LOAD, RT_MIPS_STORE   a word's load and store
//   RT_MIPS_ADDU, RT_MIPS_ADDIU   word-sized additions
//   RT_MIPS_DATA                  a word of data, as a directive
//   RT_MIPS_WORD                  a word's size in bytes
//   RT_MIPS_ARGUMENT_AREA         what a caller reserves below sp for its
//                                 callee's arguments, as the instruction
//                                 in the call's delay slot (a nop where
//                                 it reserves nothing)
//
// `syscall` takes the number in v0 ($2) and the arguments in a0 to a3 ($4
// to $7), and answers in v0; it reports a failure by setting a3 to
// non-zero, with a positive errno in v0, which the calls turn into -errno
// as every other architecture answers. It clobbers $1, $3, $8 to $15,
// $24, $25, and hi and lo before release 6, which has neither.
#ifndef RUNTIME_ARCH_MIPS_HPP_
#define RUNTIME_ARCH_MIPS_HPP_

#include "runtime/arch/flagged_answer.hpp"
#include "runtime/arch/relocation.hpp"
#include "runtime/arch/signal_set.hpp"

// Release 6 has no hi and lo.
#if __mips_isa_rev >= 6
#define RT_MIPS_HI_LO
#else
#define RT_MIPS_HI_LO , "hi", "lo"
#endif
#define RT_MIPS_SYSCALL_CLOBBERS                                              \
  "memory", "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15", \
      "$24", "$25" RT_MIPS_HI_LO

namespace rt::internal::arch {

// 25 is SIGCONT here, and SIG_BLOCK is 1 (generic_numbers.hpp).
#define RT_ARCH_SIGXFSZ 31
#define RT_ARCH_SIG_BLOCK 1

// The number is put in v0 right before `syscall`, where the kernel expects
// to find it when it restarts an interrupted call. The word-sized addition
// to $0 takes it from a register or, as the assemblers both allow, as an
// immediate, which saves the optimised call the register.
template <long kNumber>
long Syscall1(long a) {
  register long v0 asm("$2");
  register long a0 asm("$4") = a;
  register long a3 asm("$7");
  asm volatile(RT_MIPS_ADDU " $2, $0, %2\n\tsyscall"
               : "=&r"(v0), "=r"(a3)
               : "i"(kNumber), "r"(a0)
               : RT_MIPS_SYSCALL_CLOBBERS);
  return a3 != 0 ? -v0 : v0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long v0 asm("$2");
  register long a0 asm("$4") = a;
  register long a1 asm("$5") = b;
  register long a2 asm("$6") = c;
  register long a3 asm("$7");
  asm volatile(RT_MIPS_ADDU " $2, $0, %2\n\tsyscall"
               : "=&r"(v0), "=r"(a3)
               : "i"(kNumber), "r"(a0), "r"(a1), "r"(a2)
               : RT_MIPS_SYSCALL_CLOBBERS);
  return a3 != 0 ? -v0 : v0;
}

template <long kNumber>
Answer Trap4(long a, long b, long c, long d) {
  register long v0 asm("$2");
  register long a0 asm("$4") = a;
  register long a1 asm("$5") = b;
  register long a2 asm("$6") = c;
  register long a3 asm("$7") = d;
  asm volatile(RT_MIPS_ADDU " $2, $0, %2\n\tsyscall"
               : "=&r"(v0), "+r"(a3)
               : "i"(kNumber), "r"(a0), "r"(a1), "r"(a2)
               : RT_MIPS_SYSCALL_CLOBBERS);
  return {v0, a3};
}

// The kernel's struct sigaction on MIPS: the flags first, as an unsigned
// int (padded to the handler's alignment), then the handler and a mask of
// 128 signals; no restorer.
struct SigAction {
  unsigned int flags;
  unsigned long handler;
  SignalSet<128> mask;
};

// A static-pie on MIPS reaches all its data through the GOT, which the
// entry moves (below), and has no other relocation, but for n32's
// unoptimised data, whose records the start applies.
#if _MIPS_SIM == _ABIN32
inline constexpr unsigned long kRelativeRelocation = 3;  // R_MIPS_REL32
#else
inline constexpr unsigned long kRelativeRelocation = 0;  // R_MIPS_NONE
#endif
using Relocation = RelocationInPlace;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "31"

// A static-pie on MIPS has no relocation records, but the local entries of
// its GOT, through which all code reaches its data and functions, hold the
// addresses of the link; at a randomized load address every one is wrong.
// So before any C++ runs, the entry adds the load bias to each of them,
// from got[2] to the GOT's end (got[0] and got[1] are the dynamic loader's,
// and there are no global entries: the ELF test holds that every entry
// past those two is local). There is one at least, where RuntimeStart
// finds the disposition that it hands to rt_sigaction (the ELF test holds
// it), so the loop tests its bound after each entry only.
//
// t9 and ra are 0 at entry, so the entry's address comes from `bal`; every
// other fact it needs is a distance that the link gives (mips.ld): got[2]
// from ra, in two halves; the last entry from got[2], the bias (ra less
// the link address that ra stands for) and RuntimeStart, which derives
// its own gp from t9, each in one addition. The link fails where one of
// them does not fit the 16 bits that %lo takes. The kernel enters with sp
// at argc, aligned as each ABI wants it (the stack-alignment test holds it
// at main). A zero frame
// pointer marks the outermost frame for debuggers. Written under
// noreorder, each branch's delay slot does the next useful step.
// clang-format off
#define RT_ARCH_START_CODE                                                                                                       \
  "  .set push\n"                                                                    /* the delay slots as written */            \
  "  .set noreorder\n"                                                                                                           \
  "  bal 1f\n"                                                                       /* ra: the address of 1 */                  \
  "  move $fp, $zero\n"                                                              /* delay slot: no caller's frame pointer */ \
  "1:\n"                                                                                                                         \
  "  .globl RuntimeEntryReturn\n"                                                    /* what the link's distances */             \
  "  .hidden RuntimeEntryReturn\n"                                                   /* count from (mips.ld) */                  \
  "RuntimeEntryReturn:\n"                                                                                                        \
  "  lui $t1, %hi(RuntimeGotFromEntry + 2 * " RT_MIPS_WORD ")\n"                     /* t1: got[2], the first local entry */     \
  "  " RT_MIPS_ADDIU " $t1, $t1, %lo(RuntimeGotFromEntry + 2 * " RT_MIPS_WORD ")\n"                                              \
  "  " RT_MIPS_ADDU " $t1, $t1, $ra\n"                                                                                           \
  "  " RT_MIPS_ADDIU " $t3, $t1, %lo(RuntimeGotSize - 3 * " RT_MIPS_WORD ")\n"       /* t3: the last */                          \
  "  " RT_MIPS_ADDIU " $t0, $ra, %lo(RuntimeEntryLinkNegated)\n"                     /* t0: the load bias */                     \
  "  " RT_MIPS_ADDIU " $t9, $ra, %lo(RuntimeStartFromEntry)\n"                       /* t9: the start, as a call takes it */     \
  "2:\n"                                                                                                                         \
  "  " RT_MIPS_LOAD " $t2, 0($t1)\n"                                                 /* an entry */                              \
  "  " RT_MIPS_ADDU " $t2, $t2, $t0\n"                                               /* moved by the bias */                     \
  "  " RT_MIPS_STORE " $t2, 0($t1)\n"                                                                                            \
  "  bne $t1, $t3, 2b\n"                                                             /* until the last */                        \
  "  " RT_MIPS_ADDIU " $t1, $t1, " RT_MIPS_WORD "\n"                                 /* delay slot: the next entry */            \
  "  jalr $t9\n"                                                                     /* the start, which never returns */        \
  RT_MIPS_ARGUMENT_AREA                                                              /* delay slot: o32's argument area */       \
  "  .set pop\n"
// clang-format on

#endif  // RUNTIME_ARCH_MIPS_HPP_
