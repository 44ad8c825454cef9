// SPDX-License-Identifier: MIT
// alpha. `callsys` takes the number in v0 ($0) and the arguments in a0 to
// a5 ($16 to $21), and answers in v0; it reports a failure by setting a3
// ($19) to non-zero, with a positive errno in v0, which the calls turn
// into -errno as every other architecture answers. It clobbers the
// temporaries ($1 to $8, $22 to $25), pv ($27), at ($28) and the
// argument registers. The numbers are those of the alpha table, and
// EAGAIN is OSF/1's.
#ifndef RUNTIME_ARCH_ALPHA_HPP_
#define RUNTIME_ARCH_ALPHA_HPP_

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/flagged_answer.hpp"
#include "runtime/arch/relocation.hpp"

#define RT_ALPHA_CLOBBERS                                                 \
  "memory", "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$22", "$23", \
      "$24", "$25", "$27", "$28"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysPoll = 94;
inline constexpr long kSysWritev = 121;
inline constexpr long kSysRtSigaction = 352;
inline constexpr long kSysRtSigprocmask = 353;
inline constexpr long kSysExitGroup = 405;
inline constexpr long kSysPpoll = 464;

// EAGAIN is 35 here, and SIG_BLOCK 1 (generic_numbers.hpp).
#define RT_ARCH_EAGAIN 35
#define RT_ARCH_SIG_BLOCK 1

inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  register long v0 asm("$0") = kNumber;
  register long a0 asm("$16") = a;
  register long a3 asm("$19");
  asm volatile("callsys"
               : "+r"(v0), "+r"(a0), "=r"(a3)
               :
               : RT_ALPHA_CLOBBERS, "$17", "$18", "$20", "$21");
  return a3 != 0 ? -v0 : v0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long v0 asm("$0") = kNumber;
  register long a0 asm("$16") = a;
  register long a1 asm("$17") = b;
  register long a2 asm("$18") = c;
  register long a3 asm("$19");
  asm volatile("callsys"
               : "+r"(v0), "+r"(a0), "+r"(a1), "+r"(a2), "=r"(a3)
               :
               : RT_ALPHA_CLOBBERS, "$20", "$21");
  return a3 != 0 ? -v0 : v0;
}

// rt_sigaction takes a fifth argument here, the restorer, which only a
// handler needs: the run time's one call sets SIG_IGN.
template <long kNumber>
Answer Trap4(long a, long b, long c, long d) {
  register long v0 asm("$0") = kNumber;
  register long a0 asm("$16") = a;
  register long a1 asm("$17") = b;
  register long a2 asm("$18") = c;
  register long a3 asm("$19") = d;
  asm volatile("callsys"
               : "+r"(v0), "+r"(a0), "+r"(a1), "+r"(a2), "+r"(a3)
               :
               : RT_ALPHA_CLOBBERS, "$20", "$21");
  return {v0, a3};
}

// The kernel's struct sigaction on alpha has no restorer (rt_sigaction
// takes it as an argument).
using SigAction = BareSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 27;  // R_ALPHA_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "26"

// The kernel enters with sp at argc, aligned as the call needs it (the
// stack-alignment test holds it at main). Code reaches its data through
// gp ($29), which each function derives from its own address in pv
// ($27): the entry derives it from its own, found by a branch, and calls
// RuntimeStart past that step (!samegp), as both share the one GOT. A
// zero frame pointer ($15) marks the outermost frame for debuggers.
// clang-format off
#define RT_ARCH_START_ASM                                                                 \
  "  .text\n"                          /* in the code */                                  \
  "  .globl _start\n"                  /* the entry that the link names */                \
  "  .type _start, @function\n"        /* a function, for tools */                        \
  "  .ent _start\n"                    /* a procedure, for the assembler */               \
  "_start:\n"                          /* the kernel enters, sp at argc */                \
  RT_ENTRY_CFI_BEGIN                   /* its unwind record: the outermost frame */       \
  "  .frame $30, 0, $26, 0\n"          /* no frame of its own; ra in $26 */               \
  "  br $27, 1f\n"                     /* pv: the address of 1 */                         \
  "1:\n"                                                                                  \
  "  ldgp $29, 0($27)\n"               /* gp, from pv, as each function finds it */       \
  "  .prologue 1\n"                    /* the prologue, which set gp, ends */             \
  "  mov $31, $15\n"                   /* no caller's frame pointer */                    \
  "  bsr $26, RuntimeStart !samegp\n"  /* the start, which never returns, with this gp */ \
  "  .end _start\n"                    /* the procedure ends */                           \
  RT_ENTRY_CFI_END                     /* the record ends */                              \
  "  .size _start, . - _start\n"       /* its size, for tools */
// clang-format on

#endif  // RUNTIME_ARCH_ALPHA_HPP_
