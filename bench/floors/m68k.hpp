// SPDX-License-Identifier: MIT
// m68k's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/m68k.hpp), included after it.
#ifndef BENCH_FLOORS_M68K_HPP_
#define BENCH_FLOORS_M68K_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  moveq #%c[signal], %%d1\n"             \
  "  lea .Lfloor_ignore(%%pc), %%a0\n"      \
  "  move.l %%a0, %%d2\n"                   \
  "  moveq #0, %%d3\n"                      \
  "  moveq #%c[mask], %%d4\n"               \
  "  move.l #%c[sigaction], %%d0\n"         \
  "  trap #0\n"                             \
  "  tst.l %%d0\n"                          \
  "  bne.w 2f\n"                            \
  "2:\n"                                    \
  "  moveq #1, %%d1\n"                      \
  "  add.l #%c[size], %%d2\n"               \
  "  moveq #%c[length], %%d3\n"             \
  "  moveq #%c[write], %%d0\n"              \
  "  trap #0\n"                             \
  "  cmp.l %%d3, %%d0\n"                    \
  "  bne.w 1f\n"                            \
  "1:\n"                                    \
  "  moveq #0, %%d1\n"                      \
  "  move.l #%c[exit], %%d0\n"              \
  "  trap #0\n"                             \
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

#endif  // BENCH_FLOORS_M68K_HPP_
