// SPDX-License-Identifier: MIT
// s390's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/s390.hpp), included after it.
#ifndef BENCH_FLOORS_S390_HPP_
#define BENCH_FLOORS_S390_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)           \
  "  .pushsection .text.floor, \"ax\"\n"  \
  "  .balign 4\n"                         \
  "  .globl _start\n"                     \
  "  .type _start, @function\n"           \
  "_start:\n"                             \
  "  " RT_S390_LOAD " %%r2, %[signal]\n"  \
  "  larl %%r3, .Lfloor_ignore\n"         \
  "  " RT_S390_LOAD " %%r4, 0\n"          \
  "  " RT_S390_LOAD " %%r5, %[mask]\n"    \
  "  svc %[sigaction]\n"                  \
  "  ltr %%r2, %%r2\n"                    \
  "  jne 2f\n"                            \
  "2:\n"                                  \
  "  " RT_S390_LOAD " %%r2, 1\n"          \
  "  larl %%r3, .Lfloor_text\n"           \
  "  " RT_S390_LOAD " %%r4, %[length]\n"  \
  "  svc %[write]\n"                      \
  "  " RT_S390_ADD " %%r2, -%[length]\n"  \
  "  jne 1f\n"                            \
  "1:\n"                                  \
  "  svc %[exit]\n"                       \
  "  .balign 8\n"                         \
  ".Lfloor_ignore:\n"                     \
  "  .fill %[handler_at], 1, 0\n"         \
  "  " RT_S390_DATA " 1\n"                \
  "  .zero %[size] - %[handler_at] - " RT_S390_WORD "\n" \
  ".Lfloor_text:\n"                       \
  "  .ascii " text "\n"                   \
  "  .size _start, . - _start\n"          \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_S390_HPP_
