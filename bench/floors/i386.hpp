// SPDX-License-Identifier: MIT
// i386's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/i386.hpp), included after it.
#ifndef BENCH_FLOORS_I386_HPP_
#define BENCH_FLOORS_I386_HPP_

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)                         \
  "  .pushsection .text.floor, \"ax\"\n"                \
  "  .balign 4\n"                                       \
  "  .globl _start\n"                                   \
  "  .type _start, @function\n"                         \
  "_start:\n"                                           \
  "  call 1f\n"                                         \
  "1:\n"                                                \
  "  pop %%ecx\n"                                       \
  "  mov $%c[signal], %%ebx\n"                          \
  "  lea .Lfloor_ignore - 1b(%%ecx), %%ecx\n"           \
  "  xor %%edx, %%edx\n"                                \
  "  mov $%c[mask], %%esi\n"                            \
  "  mov $%c[sigaction], %%eax\n"                       \
  "  int $0x80\n"                                       \
  "  test %%eax, %%eax\n"                               \
  "  jne 3f\n"                                          \
  "3:\n"                                                \
  "  mov $1, %%ebx\n"                                   \
  "  lea .Lfloor_text - .Lfloor_ignore(%%ecx), %%ecx\n" \
  "  mov $%c[length], %%edx\n"                          \
  "  mov $%c[write], %%eax\n"                           \
  "  int $0x80\n"                                       \
  "  cmp %%edx, %%eax\n"                                \
  "  jne 2f\n"                                          \
  "2:\n"                                                \
  "  xor %%ebx, %%ebx\n"                                \
  "  mov $%c[exit], %%eax\n"                            \
  "  int $0x80\n"                                       \
  "  .balign 4\n"                                       \
  ".Lfloor_ignore:\n"                                   \
  "  .fill %c[handler_at], 1, 0\n"                      \
  "  .long 1\n"                                         \
  "  .zero %c[size] - %c[handler_at] - 4\n"             \
  ".Lfloor_text:\n"                                     \
  "  .ascii " text "\n"                                 \
  "  .size _start, . - _start\n"                        \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_I386_HPP_
