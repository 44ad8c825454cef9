// SPDX-License-Identifier: MIT
// arc (ARCv2). `trap_s 0` takes the number in r8 and the arguments in r0
// to r7, and answers in r0. The numbers are those of the kernel's generic
// table, with its calls of 32-bit times; the struct sigaction has a
// restorer.
#ifndef RUNTIME_ARCH_ARC_HPP_
#define RUNTIME_ARCH_ARC_HPP_

#include "runtime/arch/generic_table.hpp"
#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 4;

template <long kNumber>
long Syscall1(long a) {
  register long r8 asm("r8") = kNumber;
  register long r0 asm("r0") = a;
  asm volatile("trap_s 0" : "+r"(r0) : "r"(r8) : "memory");
  return r0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r8 asm("r8") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  asm volatile("trap_s 0" : "+r"(r0) : "r"(r8), "r"(r1), "r"(r2) : "memory");
  return r0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r8 asm("r8") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  register long r3 asm("r3") = d;
  asm volatile("trap_s 0"
               : "+r"(r0)
               : "r"(r8), "r"(r1), "r"(r2), "r"(r3)
               : "memory");
  return r0;
}

// rt_sigaction on arc reads the struct with a restorer, which SIG_IGN
// leaves unused.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 56;  // R_ARC_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "31"

// The kernel enters with sp at argc, aligned as the calling convention
// wants it (the stack-alignment test holds it at main, where anything
// runs the programs). A zero frame pointer marks the outermost frame for
// debuggers; the return address (blink) needs no such care, as `bl` sets
// it.
// clang-format off
#define RT_ARCH_START_CODE                                    \
  "  mov fp, 0\n"        /* no caller's frame pointer */      \
  "  bl RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_ARC_HPP_
