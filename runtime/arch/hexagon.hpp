// SPDX-License-Identifier: MIT
// hexagon. `trap0(#1)`, a packet of its own, takes the number in r6 and
// the arguments in r0 to r5, and answers in r0. The numbers are those of
// the kernel's generic table, with its calls of 32-bit times; the struct
// sigaction has no restorer.
#ifndef RUNTIME_ARCH_HEXAGON_HPP_
#define RUNTIME_ARCH_HEXAGON_HPP_

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/generic_table.hpp"
#include "runtime/arch/relocation.hpp"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 8;

template <long kNumber>
long Syscall1(long a) {
  register long r6 asm("r6") = kNumber;
  register long r0 asm("r0") = a;
  asm volatile("trap0(#1)" : "+r"(r0) : "r"(r6) : "memory");
  return r0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r6 asm("r6") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  asm volatile("trap0(#1)" : "+r"(r0) : "r"(r6), "r"(r1), "r"(r2) : "memory");
  return r0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r6 asm("r6") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  register long r3 asm("r3") = d;
  asm volatile("trap0(#1)"
               : "+r"(r0)
               : "r"(r6), "r"(r1), "r"(r2), "r"(r3)
               : "memory");
  return r0;
}

using SigAction = BareSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 35;  // R_HEX_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "31"

// The kernel enters with sp (r29) at argc, aligned as the calling
// convention wants it (the stack-alignment test holds it at main). A zero
// frame pointer (r30) marks the outermost frame for debuggers; the return
// address needs no such care, as `call` sets it.
// clang-format off
#define RT_ARCH_START_CODE                                          \
  "  { r30 = #0 }\n"           /* no caller's frame pointer */      \
  "  { call RuntimeStart }\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_HEXAGON_HPP_
