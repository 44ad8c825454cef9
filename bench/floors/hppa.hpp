// SPDX-License-Identifier: MIT
// hppa's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/hppa.hpp), included after it.
#ifndef BENCH_FLOORS_HPPA_HPP_
#define BENCH_FLOORS_HPPA_HPP_

// The hand-written floor (bench/hand_floor.cpp). As in the entry, `bl` and its
// delay slot give r1 the address after them, from which the data lies one `ldo`
// away.
// clang-format off
#define HAND_FLOOR_ASM(text)                 \
  "  .pushsection .text.floor, \"ax\"\n"        \
  "  .balign 8\n"                               \
  "  .globl _start\n"                           \
  "  .type _start, @function\n"                 \
  "_start:\n"                                   \
  "  bl 1f, %%r1\n"                             \
  "  depi 0, 31, 2, %%r1\n"                     \
  "1:\n"                                        \
  "  ldo .Lfloor_ignore - 1b(%%r1), %%r25\n"     \
  "  ldi %[signal], %%r26\n"                    \
  "  copy %%r0, %%r24\n"                        \
  "  ldi %[mask], %%r23\n"                      \
  "  ble 0x100(%%sr2, %%r0)\n"                  \
  "  ldi %[sigaction], %%r20\n"                 \
  "  cmpib,<>,n 0, %%r28, 3f\n"                 \
  "3:\n"                                        \
  "  ldi 1, %%r26\n"                            \
  "  ldo .Lfloor_text - 1b(%%r1), %%r25\n"       \
  "  ldi %[length], %%r24\n"                    \
  "  ble 0x100(%%sr2, %%r0)\n"                  \
  "  ldi %[write], %%r20\n"                     \
  "  cmpb,<>,n %%r24, %%r28, 2f\n"              \
  "2:\n"                                        \
  "  copy %%r0, %%r26\n"                        \
  "  ble 0x100(%%sr2, %%r0)\n"                  \
  "  ldi %[exit], %%r20\n"                      \
  "  .balign 8\n"                               \
  ".Lfloor_ignore:\n"                           \
  "  .fill %[handler_at], 1, 0\n"               \
  "  .long 1\n"                                 \
  "  .zero %[size] - %[handler_at] - 4\n"       \
  ".Lfloor_text:\n"                             \
  "  .ascii " text "\n"                         \
  "  .size _start, . - _start\n"                \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_HPPA_HPP_
