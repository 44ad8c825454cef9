// SPDX-License-Identifier: MIT
// loongarch64. `syscall 0` takes the number in a7 and the arguments in a0
// to a6, answers in a0, and may change t0 to t8. The numbers are those of
// the kernel's generic table; the struct sigaction has no restorer.
#ifndef RUNTIME_ARCH_LOONGARCH64_HPP_
#define RUNTIME_ARCH_LOONGARCH64_HPP_

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/generic_table.hpp"
#include "runtime/arch/relocation.hpp"

#define RT_LOONGARCH_CLOBBERS \
  "memory", "$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7", "$t8"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  register long a7 asm("$a7") = kNumber;
  register long a0 asm("$a0") = a;
  asm volatile("syscall 0" : "+r"(a0) : "r"(a7) : RT_LOONGARCH_CLOBBERS);
  return a0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long a7 asm("$a7") = kNumber;
  register long a0 asm("$a0") = a;
  register long a1 asm("$a1") = b;
  register long a2 asm("$a2") = c;
  asm volatile("syscall 0"
               : "+r"(a0)
               : "r"(a7), "r"(a1), "r"(a2)
               : RT_LOONGARCH_CLOBBERS);
  return a0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long a7 asm("$a7") = kNumber;
  register long a0 asm("$a0") = a;
  register long a1 asm("$a1") = b;
  register long a2 asm("$a2") = c;
  register long a3 asm("$a3") = d;
  asm volatile("syscall 0"
               : "+r"(a0)
               : "r"(a7), "r"(a1), "r"(a2), "r"(a3)
               : RT_LOONGARCH_CLOBBERS);
  return a0;
}

using SigAction = BareSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 3;  // R_LARCH_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "1"

// The kernel enters with sp at argc, aligned as the calling convention
// wants it (the stack-alignment test holds it at main). A zero frame
// pointer marks the outermost frame for debuggers; the return address
// needs no such care, as `bl` sets it.
// clang-format off
#define RT_ARCH_START_CODE                                    \
  "  move $fp, $zero\n"  /* no caller's frame pointer */      \
  "  bl RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_LOONGARCH64_HPP_
