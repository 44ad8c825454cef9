// SPDX-License-Identifier: MIT
// sh4's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/sh4.hpp), included after it.
#ifndef BENCH_FLOORS_SH4_HPP_
#define BENCH_FLOORS_SH4_HPP_

// The hand-written floor (bench/hand_floor.cpp). g++ writes a constant operand
// with its '#' even under %c; %O writes it bare. An 8-bit immediate cannot hold
// rt_sigaction's or exit_group's number: they are loaded from the words
// after the code, as the compiler loads them.
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  mov #%O[signal], r4\n"                 \
  "  mova .Lfloor_ignore, r0\n"             \
  "  mov r0, r5\n"                          \
  "  mov #0, r6\n"                          \
  "  mov #%O[mask], r7\n"                   \
  "  mov.l .Lfloor_sigaction, r3\n"         \
  "  trapa #0x14\n"                         \
  RT_SH4_TRAP_PADDING                  \
  "  tst r0, r0\n"                     \
  "  bf 2f\n"                          \
  "2:\n"                               \
  "  mov #1, r4\n"                          \
  "  add #%O[size], r5\n"                   \
  "  mov #%O[length], r6\n"                 \
  "  mov #%O[write], r3\n"                  \
  "  trapa #0x13\n"                         \
  RT_SH4_TRAP_PADDING                  \
  "  cmp/eq r6, r0\n"                       \
  "  bf 1f\n"                               \
  "1:\n"                                    \
  "  mov.l .Lfloor_exit, r3\n"              \
  "  mov #0, r4\n"                          \
  "  trapa #0x11\n"                         \
  RT_SH4_TRAP_PADDING                  \
  "  .balign 4\n"                           \
  ".Lfloor_sigaction:\n"                    \
  "  .long %O[sigaction]\n"                 \
  ".Lfloor_exit:\n"                         \
  "  .long %O[exit]\n"                      \
  ".Lfloor_ignore:\n"                       \
  "  .fill %O[handler_at], 1, 0\n"          \
  "  .long 1\n"                             \
  "  .zero %O[size] - %O[handler_at] - 4\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_SH4_HPP_
