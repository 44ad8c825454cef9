// SPDX-License-Identifier: MIT
// aarch64's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/aarch64.hpp), included after it.
#ifndef BENCH_FLOORS_AARCH64_HPP_
#define BENCH_FLOORS_AARCH64_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, %%function\n"            \
  "_start:\n"                               \
  "  mov x0, #%c[signal]\n"                 \
  "  adr x1, .Lfloor_ignore\n"              \
  "  mov x2, #0\n"                          \
  "  mov x3, #%c[mask]\n"                   \
  "  mov x8, #%c[sigaction]\n"              \
  "  svc #0\n"                              \
  "  cbnz x0, 2f\n"                         \
  "2:\n"                                    \
  "  mov x0, #1\n"                          \
  "  adr x1, .Lfloor_text\n"                \
  "  mov x2, #%c[length]\n"                 \
  "  mov x8, #%c[write]\n"                  \
  "  svc #0\n"                              \
  "  subs x0, x0, x2\n"                     \
  "  b.ne 1f\n"                             \
  "1:\n"                                    \
  "  mov x8, #%c[exit]\n"                   \
  "  svc #0\n"                              \
  "  .balign 8\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .fill %c[handler_at], 1, 0\n"          \
  "  .quad 1\n"                             \
  "  .zero %c[size] - %c[handler_at] - 8\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_AARCH64_HPP_
