// SPDX-License-Identifier: MIT
// riscv64 and riscv32, alike but for the word. `ecall` takes the number
// in a7 and the arguments in a0 to a5, and answers in a0. The numbers are
// those of the kernel's generic table, which on riscv32 has no call that
// takes a 32-bit time: its ppoll is ppoll_time64.
#ifndef RUNTIME_ARCH_RISCV_HPP_
#define RUNTIME_ARCH_RISCV_HPP_

#if __riscv_xlen == 32
#define RT_ARCH_PPOLL_TIME64
#endif

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/generic_table.hpp"
#include "runtime/arch/relocation.hpp"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  register long a7 asm("a7") = kNumber;
  register long a0 asm("a0") = a;
  asm volatile("ecall" : "+r"(a0) : "r"(a7) : "memory");
  return a0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long a7 asm("a7") = kNumber;
  register long a0 asm("a0") = a;
  register long a1 asm("a1") = b;
  register long a2 asm("a2") = c;
  asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
  return a0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long a7 asm("a7") = kNumber;
  register long a0 asm("a0") = a;
  register long a1 asm("a1") = b;
  register long a2 asm("a2") = c;
  register long a3 asm("a3") = d;
  asm volatile("ecall"
               : "+r"(a0)
               : "r"(a7), "r"(a1), "r"(a2), "r"(a3)
               : "memory");
  return a0;
}

// The kernel's struct sigaction on riscv has no restorer.
using SigAction = BareSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 3;  // R_RISCV_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "1"

// gp comes first: the linker relaxes accesses near __global_pointer$ into
// gp-relative ones, so nothing may run before it is set, and setting it
// must not itself be relaxed. The kernel enters with sp at argc,
// aligned as the calling convention wants it (the stack-alignment test
// holds it at main). A zero frame pointer
// (s0) marks the outermost frame for debuggers; the return address needs no
// such care, as `call` sets it.
// clang-format off
#define RT_ARCH_START_CODE                                                \
  "  .option push\n"               /* unrelaxed, as gp is not yet set */  \
  "  .option norelax\n"                                                   \
  "  lla gp, __global_pointer$\n"  /* gp, for the data that it reaches */ \
  "  .option pop\n"                                                       \
  "  li s0, 0\n"                   /* no caller's frame pointer */        \
  "  call RuntimeStart\n"          /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_RISCV_HPP_
