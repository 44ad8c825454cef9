// SPDX-License-Identifier: MIT
// loongarch64's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/loongarch64.hpp), included after it.
#ifndef BENCH_FLOORS_LOONGARCH64_HPP_
#define BENCH_FLOORS_LOONGARCH64_HPP_

// The hand-written floor (bench/hand_floor.cpp). pcaddi's operand is %pcrel_20,
// the one form that both assemblers take: of a bare difference of symbols, GNU
// as 2.44 says "illegal operand" and clang 19.1.7's crashes.
// clang-format off
#define HAND_FLOOR_ASM(text)                    \
  "  .pushsection .text.floor, \"ax\"\n"           \
  "  .balign 4\n"                                  \
  "  .globl _start\n"                              \
  "  .type _start, @function\n"                    \
  "_start:\n"                                      \
  "  li.w $a0, %c[signal]\n"                       \
  "  pcaddi $a1, %%pcrel_20(.Lfloor_ignore)\n"     \
  "  li.w $a2, 0\n"                                \
  "  li.w $a3, %c[mask]\n"                         \
  "  li.w $a7, %c[sigaction]\n"                    \
  "  syscall 0\n"                                  \
  "  bnez $a0, 2f\n"                               \
  "2:\n"                                           \
  "  li.w $a0, 1\n"                                \
  "  addi.d $a1, $a1, %c[size]\n"                  \
  "  li.w $a2, %c[length]\n"                       \
  "  li.w $a7, %c[write]\n"                        \
  "  syscall 0\n"                                  \
  "  sub.d $a0, $a0, $a2\n"                        \
  "  bnez $a0, 1f\n"                               \
  "1:\n"                                           \
  "  li.w $a7, %c[exit]\n"                         \
  "  syscall 0\n"                                  \
  "  .balign 8\n"                                  \
  ".Lfloor_ignore:\n"                              \
  "  .fill %c[handler_at], 1, 0\n"                 \
  "  .dword 1\n"                                   \
  "  .zero %c[size] - %c[handler_at] - 8\n"        \
  ".Lfloor_text:\n"                                \
  "  .ascii " text "\n"                            \
  "  .size _start, . - _start\n"                   \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_LOONGARCH64_HPP_
