// SPDX-License-Identifier: MIT
// arc's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/arc.hpp), included after it.
#ifndef BENCH_FLOORS_ARC_HPP_
#define BENCH_FLOORS_ARC_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)                 \
  "  .pushsection .text.floor, \"ax\"\n"        \
  "  .balign 4\n"                               \
  "  .globl _start\n"                           \
  "  .type _start, @function\n"                 \
  "_start:\n"                                   \
  "  mov r0, %[signal]\n"                       \
  "  add r1, pcl, @.Lfloor_ignore@pcl\n"        \
  "  mov r2, 0\n"                               \
  "  mov r3, %[mask]\n"                         \
  "  mov r8, %[sigaction]\n"                    \
  "  trap_s 0\n"                                \
  "  cmp r0, 0\n"                               \
  "  bne 2f\n"                                  \
  "2:\n"                                        \
  "  mov r0, 1\n"                               \
  "  add r1, pcl, @.Lfloor_text@pcl\n"          \
  "  mov r2, %[length]\n"                       \
  "  mov r8, %[write]\n"                        \
  "  trap_s 0\n"                                \
  "  sub.f r0, r0, r2\n"                        \
  "  bne 1f\n"                                  \
  "1:\n"                                        \
  "  mov r8, %[exit]\n"                         \
  "  trap_s 0\n"                                \
  "  .balign 4\n"                               \
  ".Lfloor_ignore:\n"                           \
  "  .fill %[handler_at], 1, 0\n"               \
  "  .word 1\n"                                 \
  "  .zero %[size] - %[handler_at] - 4\n"       \
  ".Lfloor_text:\n"                             \
  "  .ascii " text "\n"                         \
  "  .size _start, . - _start\n"                \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_ARC_HPP_
