// SPDX-License-Identifier: MIT
// m68k. `trap #0` takes the number in d0 and the arguments in d1 to d5 and
// a0, answers in d0, and clobbers nothing else. The numbers are those of
// the m68k table.
#ifndef RUNTIME_ARCH_M68K_HPP_
#define RUNTIME_ARCH_M68K_HPP_

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/relocation.hpp"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 247;
inline constexpr long kSysPpoll = 302;

// GCC and clang align nothing on m68k to more than 2 bytes.
inline constexpr unsigned long kStackAlignment = 2;

template <long kNumber>
long Syscall1(long a) {
  register long d0 asm("d0") = kNumber;
  register long d1 asm("d1") = a;
  asm volatile("trap #0" : "+r"(d0) : "r"(d1) : "memory");
  return d0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long d0 asm("d0") = kNumber;
  register long d1 asm("d1") = a;
  register long d2 asm("d2") = b;
  register long d3 asm("d3") = c;
  asm volatile("trap #0" : "+r"(d0) : "r"(d1), "r"(d2), "r"(d3) : "memory");
  return d0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long d0 asm("d0") = kNumber;
  register long d1 asm("d1") = a;
  register long d2 asm("d2") = b;
  register long d3 asm("d3") = c;
  register long d4 asm("d4") = d;
  asm volatile("trap #0"
               : "+r"(d0)
               : "r"(d1), "r"(d2), "r"(d3), "r"(d4)
               : "memory");
  return d0;
}

// The kernel's struct sigaction on m68k has no restorer.
using SigAction = BareSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 22;  // R_68K_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "24"

// The kernel enters with sp at argc, aligned as the call needs it (the
// stack-alignment test holds it at main). A zero frame pointer (a6)
// marks the outermost frame for debuggers. The call is relative to the
// program counter, as all code here is built (-mpcrel).
// clang-format off
#define RT_ARCH_START_CODE                                       \
  "  suba.l %fp, %fp\n"     /* no caller's frame pointer */      \
  "  bsr.l RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_M68K_HPP_
