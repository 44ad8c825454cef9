// SPDX-License-Identifier: MIT
// powerpc's hand-written floor, in the words and with the numbers of its
// architecture layer (runtime/arch/powerpc.hpp), included after it.
#ifndef BENCH_FLOORS_POWERPC_HPP_
#define BENCH_FLOORS_POWERPC_HPP_

// What makes the floor's code, RuntimeFloor, the entry, _start: on ppc64,
// whose ELFv1 entry point is a function descriptor, a descriptor in .opd
// whose code word the kernel moves by the load bias itself. It holds the
// link's address of the code after it, which no record relocates; the TOC
// word is unused, as the code derives r2 itself.
#if _CALL_ELF == 1
#define POWERPC_FLOOR_ENTRY          \
  "  .pushsection .opd, \"aw\"\n"    \
  "  .balign 8\n"                    \
  "  .globl _start\n"                \
  "_start:\n"                        \
  "  .quad RuntimeFloorLink, 0, 0\n" \
  "  .size _start, 24\n"             \
  "  .popsection\n"
#else
#define POWERPC_FLOOR_ENTRY     \
  "  .globl _start\n"           \
  "  .type _start, @function\n" \
  "_start:\n"
#endif

// The hand-written floor (bench/hand_floor.cpp).
// clang-format off
#define HAND_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  POWERPC_FLOOR_ENTRY                    \
  "  .globl RuntimeFloor\n"                 \
  "  .hidden RuntimeFloor\n"                \
  "RuntimeFloor:\n"                         \
  "  bcl 20, 31, 1f\n"                      \
  "1:\n"                                    \
  "  mflr 9\n"                              \
  "  li 3, %c[signal]\n"                    \
  "  addi 4, 9, .Lfloor_ignore - 1b\n"      \
  "  li 5, 0\n"                             \
  "  li 6, %c[mask]\n"                      \
  "  li 0, %c[sigaction]\n"                 \
  "  sc\n"                                  \
  "  bso 3f\n"                              \
  "3:\n"                                    \
  "  li 3, 1\n"                             \
  "  addi 4, 9, .Lfloor_text - 1b\n"        \
  "  li 5, %c[length]\n"                    \
  "  li 0, %c[write]\n"                     \
  "  sc\n"                                  \
  "  addic. 3, 3, -%c[length]\n"            \
  "  bne 2f\n"                              \
  "2:\n"                                    \
  "  li 0, %c[exit]\n"                      \
  "  sc\n"                                  \
  "  .balign 8\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .fill %c[handler_at], 1, 0\n"          \
  "  " RT_POWERPC_DATA " 1\n"               \
  "  .zero %c[size] - %c[handler_at] - " RT_POWERPC_WORD "\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size RuntimeFloor, . - RuntimeFloor\n"            \
  "  .popsection\n"
// clang-format on

#endif  // BENCH_FLOORS_POWERPC_HPP_
