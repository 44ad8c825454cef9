// SPDX-License-Identifier: MIT
// aarch64. `svc #0` takes the number in x8 and the arguments in x0 to x5,
// and answers in x0. The numbers are those of the kernel's generic table.
#ifndef RUNTIME_ARCH_AARCH64_HPP_
#define RUNTIME_ARCH_AARCH64_HPP_

#include "runtime/arch/generic_table.hpp"
#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  register long x8 asm("x8") = kNumber;
  register long x0 asm("x0") = a;
  asm volatile("svc #0" : "+r"(x0) : "r"(x8) : "memory");
  return x0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long x8 asm("x8") = kNumber;
  register long x0 asm("x0") = a;
  register long x1 asm("x1") = b;
  register long x2 asm("x2") = c;
  asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
  return x0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long x8 asm("x8") = kNumber;
  register long x0 asm("x0") = a;
  register long x1 asm("x1") = b;
  register long x2 asm("x2") = c;
  register long x3 asm("x3") = d;
  asm volatile("svc #0"
               : "+r"(x0)
               : "r"(x8), "r"(x1), "r"(x2), "r"(x3)
               : "memory");
  return x0;
}

// The kernel's struct sigaction on aarch64 has a restorer.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation =
    1027;  // R_AARCH64_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "30"

// The kernel enters with sp at argc, 16-byte aligned, as the procedure
// call standard wants it at all times (the stack-alignment test holds it
// at main). A zero frame pointer (x29) marks
// the outermost frame for debuggers; the link register needs no such
// care, as `bl` sets it.
// clang-format off
#define RT_ARCH_START_CODE                                    \
  "  mov x29, #0\n"      /* no caller's frame pointer */      \
  "  bl RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_AARCH64_HPP_
