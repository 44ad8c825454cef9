// SPDX-License-Identifier: MIT
// sh4. `trapa #0x1N`, N the count of arguments, takes the number in r3 and
// the arguments in r4 to r7, and answers in r0; Linux's convention for the
// SH trap follows it with five `or r0, r0`. The numbers are those of the
// sh table; the struct sigaction has a restorer.
#ifndef RUNTIME_ARCH_SH4_HPP_
#define RUNTIME_ARCH_SH4_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

// The five instructions after each trap.
#define RT_SH4_TRAP_PADDING \
  "  or r0, r0\n"           \
  "  or r0, r0\n"           \
  "  or r0, r0\n"           \
  "  or r0, r0\n"           \
  "  or r0, r0\n"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 252;
inline constexpr long kSysPpoll = 309;

// GCC aligns nothing on sh4 to more than 4 bytes.
inline constexpr unsigned long kStackAlignment = 4;

template <long kNumber>
long Syscall1(long a) {
  register long r0 asm("r0");
  register long r3 asm("r3") = kNumber;
  register long r4 asm("r4") = a;
  asm volatile("trapa #0x11\n" RT_SH4_TRAP_PADDING
               : "=r"(r0)
               : "r"(r3), "r"(r4)
               : "memory");
  return r0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r0 asm("r0");
  register long r3 asm("r3") = kNumber;
  register long r4 asm("r4") = a;
  register long r5 asm("r5") = b;
  register long r6 asm("r6") = c;
  asm volatile("trapa #0x13\n" RT_SH4_TRAP_PADDING
               : "=r"(r0)
               : "r"(r3), "r"(r4), "r"(r5), "r"(r6)
               : "memory");
  return r0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r0 asm("r0");
  register long r3 asm("r3") = kNumber;
  register long r4 asm("r4") = a;
  register long r5 asm("r5") = b;
  register long r6 asm("r6") = c;
  register long r7 asm("r7") = d;
  asm volatile("trapa #0x14\n" RT_SH4_TRAP_PADDING
               : "=r"(r0)
               : "r"(r3), "r"(r4), "r"(r5), "r"(r6), "r"(r7)
               : "memory");
  return r0;
}

// rt_sigaction on sh4 reads the struct with a restorer, which SIG_IGN
// leaves unused.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 165;  // R_SH_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "17"

// The kernel enters with r15, the stack pointer, at argc, aligned as the
// calling convention wants it (the stack-alignment test holds it at main).
// A zero frame pointer (r14), set in the call's delay slot, marks the
// outermost frame for debuggers; the return address (pr) needs no such
// care, as `bsrf` sets it. A branch's reach is too short for the call:
// `bsrf` adds the distance, loaded from the word after the code, to the
// address after its delay slot.
// clang-format off
#define RT_ARCH_START_CODE                                                             \
  "  mov.l .Lstart_distance, r0\n"         /* r0: how far the start is */              \
  "  bsrf r0\n"                            /* the start, which never returns */        \
  "  mov #0, r14\n"                        /* delay slot: no caller's frame pointer */ \
  ".Lstart_from:\n"                        /* where bsrf counts from */                \
  "  .balign 4\n"                                                                      \
  ".Lstart_distance:\n"                                                                \
  "  .long RuntimeStart - .Lstart_from\n"
// clang-format on

#endif  // RUNTIME_ARCH_SH4_HPP_
