// SPDX-License-Identifier: MIT
// hexagon's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/hexagon.hpp), included after it.
#ifndef BENCH_FLOORS_HEXAGON_HPP_
#define BENCH_FLOORS_HEXAGON_HPP_

// The hand-written floor (bench/hand_floor.cpp), in the fewest packets: the
// write's count less its length, 0 where the write was whole, is the status,
// and is taken in the packet that compares them, which reads each register
// before any is written.
// clang-format off
#define HAND_FLOOR_ASM(text)                                        \
  "  .pushsection .text.floor, \"ax\"\n"                               \
  "  .p2align 2\n"                                                     \
  "  .globl _start\n"                                                  \
  "  .type _start, @function\n"                                        \
  "_start:\n"                                                          \
  "  { r0 = #%c[signal]; r1 = add(pc, ##.Lfloor_ignore@PCREL)\n"       \
  "    r2 = #0; r3 = #%c[mask] }\n"                                    \
  "  { r6 = #%c[sigaction] }\n"                                        \
  "  { trap0(#1) }\n"                                                  \
  "  { p0 = cmp.eq(r0, #0); if (!p0.new) jump:nt 2f }\n"               \
  "2:\n"                                                               \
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

#endif  // BENCH_FLOORS_HEXAGON_HPP_
