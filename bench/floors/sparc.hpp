// SPDX-License-Identifier: MIT
// sparc's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/sparc.hpp), included after it.
#ifndef BENCH_FLOORS_SPARC_HPP_
#define BENCH_FLOORS_SPARC_HPP_

// The hand-written floor (bench/hand_floor.cpp). Its data lies in the shadow of
// a call, whose link register (o7) gives its address, and the kernel keeps o1.
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 8\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  call 1f\n"                             \
  "   mov %[signal], %%o0\n"                \
  "  .fill %[handler_at], 1, 0\n"           \
  "  " RT_SPARC_DATA " 1\n"                 \
  "  .zero %[size] - %[handler_at] - " RT_SPARC_WORD "\n" \
  "  .ascii " text "\n"                     \
  "  .balign 4\n"                           \
  "1:\n"                                    \
  "  add %%o7, 8, %%o1\n"                   \
  "  mov %%g0, %%o2\n"                      \
  "  mov %%g0, %%o3\n"                      \
  "  mov %[mask], %%o4\n"                   \
  "  mov %[sigaction], %%g1\n"              \
  "  ta " RT_SPARC_TRAP "\n"                \
  "  bcs,pn " RT_SPARC_CC ", 3f\n"          \
  "   mov 1, %%o0\n"                        \
  "3:\n"                                    \
  "  add %%o1, %[size], %%o1\n"             \
  "  mov %[length], %%o2\n"                 \
  "  mov %[write], %%g1\n"                  \
  "  ta " RT_SPARC_TRAP "\n"                \
  "  cmp %%o0, %%o2\n"                      \
  "  bne,pn " RT_SPARC_CC ", 2f\n"          \
  "   mov %%g0, %%o0\n"                     \
  "2:\n"                                    \
  "  mov %[exit], %%g1\n"                   \
  "  ta " RT_SPARC_TRAP "\n"                \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_SPARC_HPP_
