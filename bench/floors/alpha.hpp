// SPDX-License-Identifier: MIT
// alpha's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/alpha.hpp), included after it.
#ifndef BENCH_FLOORS_ALPHA_HPP_
#define BENCH_FLOORS_ALPHA_HPP_

// The hand-written floor (bench/hand_floor.cpp). Its data lies in the shadow of
// a branch, whose link register (s0, which the kernel keeps) gives its address.
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 8\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  br $9, 1f\n"                           \
  "  .fill %[handler_at], 1, 0\n"           \
  "  .quad 1\n"                             \
  "  .zero %[size] - %[handler_at] - 8\n"   \
  "  .ascii " text "\n"                     \
  "  .balign 4\n"                           \
  "1:\n"                                    \
  "  lda $16, %[signal]($31)\n"             \
  "  mov $9, $17\n"                         \
  "  mov $31, $18\n"                        \
  "  lda $19, %[mask]($31)\n"               \
  "  lda $0, %[sigaction]($31)\n"           \
  "  callsys\n"                             \
  "  bne $0, 3f\n"                          \
  "3:\n"                                    \
  "  lda $16, 1($31)\n"                     \
  "  lda $17, %[size]($9)\n"                \
  "  lda $18, %[length]($31)\n"             \
  "  lda $0, %[write]($31)\n"               \
  "  callsys\n"                             \
  "  subq $0, %[length], $1\n"              \
  "  bne $1, 2f\n"                          \
  "2:\n"                                    \
  "  mov $31, $16\n"                        \
  "  lda $0, %[exit]($31)\n"                \
  "  callsys\n"                             \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_ALPHA_HPP_
