// SPDX-License-Identifier: MIT
// mips's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/mips.hpp), included after it.
#ifndef BENCH_FLOORS_MIPS_HPP_
#define BENCH_FLOORS_MIPS_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)                          \
  "  .pushsection .text.floor, \"ax\"\n"                 \
  "  .balign 8\n"                                        \
  "  .globl _start\n"                                    \
  "  .type _start, @function\n"                          \
  "_start:\n"                                            \
  "  .set push\n"                                        \
  "  .set noreorder\n"                                   \
  "  bal 1f\n"                                           \
  "  li $a0, %[signal]\n"                                \
  "  .fill %[handler_at], 1, 0\n"                        \
  "  " RT_MIPS_DATA " 1\n"                               \
  "  .zero %[size] - %[handler_at] - " RT_MIPS_WORD "\n" \
  "  .ascii " text "\n"                                  \
  "  .balign 4\n"                                        \
  "1:\n"                                                 \
  "  move $a1, $ra\n"                                    \
  "  move $a2, $zero\n"                                  \
  "  li $a3, %[mask]\n"                                  \
  "  li $v0, %[sigaction]\n"                             \
  "  syscall\n"                                          \
  "  bnez $a3, 3f\n"                                     \
  "  li $a0, 1\n"                                        \
  "3:\n"                                                 \
  "  " RT_MIPS_ADDIU " $a1, $ra, %[size]\n"              \
  "  li $a2, %[length]\n"                                \
  "  li $v0, %[write]\n"                                 \
  "  syscall\n"                                          \
  "  bne $v0, $a2, 2f\n"                                 \
  "  move $a0, $zero\n"                                  \
  "2:\n"                                                 \
  "  li $v0, %[exit]\n"                                  \
  "  syscall\n"                                          \
  "  .set pop\n"                                         \
  "  .size _start, . - _start\n"                         \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_MIPS_HPP_
