// SPDX-License-Identifier: MIT
// riscv's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/riscv.hpp), included after it.
#ifndef BENCH_FLOORS_RISCV_HPP_
#define BENCH_FLOORS_RISCV_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  .option push\n"                        \
  "  .option norelax\n"                     \
  "  li a0, %c[signal]\n"                   \
  "  lla a1, .Lfloor_ignore\n"              \
  "  li a2, 0\n"                            \
  "  li a3, %c[mask]\n"                     \
  "  li a7, %c[sigaction]\n"                \
  "  ecall\n"                               \
  "  bnez a0, 2f\n"                         \
  "2:\n"                                    \
  "  li a0, 1\n"                            \
  "  addi a1, a1, %c[size]\n"               \
  "  li a2, %c[length]\n"                   \
  "  li a7, %c[write]\n"                    \
  "  ecall\n"                               \
  "  sub a0, a0, a2\n"                      \
  "  bnez a0, 1f\n"                         \
  "1:\n"                                    \
  "  li a7, %c[exit]\n"                     \
  "  ecall\n"                               \
  "  .balign 8\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .fill %c[handler_at], 1, 0\n"          \
  "  .quad 1\n"                             \
  "  .zero %c[size] - %c[handler_at] - 8\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .option pop\n"                         \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_RISCV_HPP_
