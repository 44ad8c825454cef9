// SPDX-License-Identifier: MIT
// x86_64's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/x86_64.hpp), included after it.
#ifndef BENCH_FLOORS_X86_64_HPP_
#define BENCH_FLOORS_X86_64_HPP_

// The hand-written floor (bench/hand_floor.cpp). The handler's 1, SIG_IGN, is
// one byte and then zeros, the same in either ABI's word.
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  mov $%c[signal], %%edi\n"              \
  "  lea .Lfloor_ignore(%%rip), %%rsi\n"    \
  "  xor %%edx, %%edx\n"                    \
  "  mov $%c[mask], %%r10d\n"               \
  "  mov $%c[sigaction], %%eax\n"           \
  "  syscall\n"                             \
  "  test %%eax, %%eax\n"                   \
  "  jne 2f\n"                              \
  "2:\n"                                    \
  "  mov $1, %%edi\n"                       \
  "  lea .Lfloor_text(%%rip), %%rsi\n"      \
  "  mov $%c[length], %%edx\n"              \
  "  mov $%c[write], %%eax\n"               \
  "  syscall\n"                             \
  "  cmp %%rdx, %%rax\n"                    \
  "  jne 1f\n"                              \
  "1:\n"                                    \
  "  xor %%edi, %%edi\n"                    \
  "  mov $%c[exit], %%eax\n"                \
  "  syscall\n"                             \
  "  .balign 8\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .fill %c[handler_at], 1, 0\n"          \
  "  .byte 1\n"                             \
  "  .zero %c[size] - %c[handler_at] - 1\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_X86_64_HPP_
