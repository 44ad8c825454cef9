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

// The kernel enters with sp (r29) at argc, aligned as the calling
// convention wants it (the stack-alignment test holds it at main). A zero
// frame pointer (r30) marks the outermost frame for debuggers; the return
// address needs no such care, as `call` sets it.
#define RT_ARCH_START_ASM       \
  "  .text\n"                   \
  "  .globl _start\n"           \
  "  .type _start, @function\n" \
  "_start:\n"                   \
  "  { r30 = #0 }\n"            \
  "  { call RuntimeStart }\n"   \
  "  .size _start, . - _start\n"

// The hand-written floor (arch.hpp), in the fewest packets: the write's
// count less its length, 0 where the write was whole, is the status, and
// is taken in the packet that compares them, which reads each register
// before any is written.
// clang-format off
#define RT_ARCH_FLOOR_ASM(text)                                        \
  "  .pushsection .text.floor, \"ax\"\n"                               \
  "  .p2align 2\n"                                                     \
  "  .globl _start\n"                                                  \
  "  .type _start, @function\n"                                        \
  "_start:\n"                                                          \
  "  { r0 = #%c[signal]; r1 = add(pc, ##.Lfloor_ignore@PCREL)\n"       \
  "    r2 = #0; r3 = #%c[mask] }\n"                                    \
  "  { r6 = #%c[sigaction] }\n"                                        \
  "  { trap0(#1) }\n"                                                  \
  "  { r0 = #1; r1 = add(pc, ##.Lfloor_text@PCREL)\n"                  \
  "    r2 = #%c[length]; r6 = #%c[write] }\n"                          \
  "  { trap0(#1) }\n"                                                  \
  "  { r0 = sub(r0, r2); p0 = cmp.eq(r0, r2)\n"                        \
  "    if (p0.new) jump:t 1f }\n"                                      \
  "1:\n"                                                               \
  "  { r6 = #%c[exit] }\n"                                             \
  "  { trap0(#1) }\n"                                                  \
  "  .p2align 3\n"                                                     \
  ".Lfloor_ignore:\n"                                                  \
  "  .fill %c[handler_at], 1, 0\n"                                     \
  "  .word 1\n"                                                        \
  "  .zero %c[size] - %c[handler_at] - 4\n"                            \
  ".Lfloor_text:\n"                                                    \
  "  .ascii " text "\n"                                                \
  "  .size _start, . - _start\n"                                       \
  "  .popsection\n"
// clang-format on

#endif  // RUNTIME_ARCH_HEXAGON_HPP_
