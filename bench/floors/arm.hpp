// SPDX-License-Identifier: MIT
// arm's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/arm.hpp), included after it.
#ifndef BENCH_FLOORS_ARM_HPP_
#define BENCH_FLOORS_ARM_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .syntax unified\n"                     \
  "  .globl _start\n"                       \
  RT_ARM_INSTRUCTION_SET                    \
  "  .type _start, %%function\n"            \
  "_start:\n"                               \
  "  mov r0, #%c[signal]\n"                 \
  "  adr r1, .Lfloor_ignore\n"              \
  "  mov r2, #0\n"                          \
  "  mov r3, #%c[mask]\n"                   \
  "  mov r7, #%c[sigaction]\n"              \
  "  svc #0\n"                              \
  "  cmp r0, #0\n"                          \
  "  bne 2f\n"                              \
  "2:\n"                                    \
  "  mov r0, #1\n"                          \
  "  adr r1, .Lfloor_text\n"                \
  "  mov r2, #%c[length]\n"                 \
  "  mov r7, #%c[write]\n"                  \
  "  svc #0\n"                              \
  "  subs r0, r0, r2\n"                     \
  "  bne 1f\n"                              \
  "1:\n"                                    \
  "  mov r7, #%c[exit]\n"                   \
  "  svc #0\n"                              \
  "  .balign 4\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .fill %c[handler_at], 1, 0\n"          \
  "  .long 1\n"                             \
  "  .zero %c[size] - %c[handler_at] - 4\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_ARM_HPP_
