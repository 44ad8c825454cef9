// SPDX-License-Identifier: MIT
// alpha has no integer division instruction, and g++ calls __divqu and
// __remqu for an unsigned 64-bit division where it does not multiply
// instead (at -Os): routines of the C library there, not of libgcc, so a
// program with no C library must have its own. They are not C functions:
// the dividend comes in t10 ($24), the divisor in t11 ($25), the result
// goes in t12 ($27), the return address is in t9 ($23), and nothing but
// t12 and at ($28) may change. Each divides a bit at a time, shifting the
// dividend into the remainder, in the registers that it saves.
// clang-format off
#define RT_ALPHA_DIVIDE(name, result)          \
  "  .text\n"                                  \
  "  .globl " name "\n"                        \
  "  .hidden " name "\n"                       \
  "  .type " name ", @function\n"              \
  "  .ent " name "\n"                          \
  name ":\n"                                   \
  "  .frame $30, 32, $23, 0\n"                 \
  "  .prologue 0\n"                            \
  "  lda $30, -32($30)\n"                      \
  "  stq $1, 0($30)\n"                         \
  "  stq $2, 8($30)\n"                         \
  "  stq $3, 16($30)\n"                        \
  "  mov $24, $1\n"                            \
  "  mov $31, $2\n"                            \
  "  lda $3, 64($31)\n"                        \
  "1:\n"                                       \
  "  addq $2, $2, $2\n"                        \
  "  srl $1, 63, $27\n"                        \
  "  or $2, $27, $2\n"                         \
  "  addq $1, $1, $1\n"                        \
  "  cmpule $25, $2, $27\n"                    \
  "  beq $27, 2f\n"                            \
  "  subq $2, $25, $2\n"                       \
  "  or $1, 1, $1\n"                           \
  "2:\n"                                       \
  "  subq $3, 1, $3\n"                         \
  "  bne $3, 1b\n"                             \
  "  mov " result ", $27\n"                    \
  "  ldq $1, 0($30)\n"                         \
  "  ldq $2, 8($30)\n"                         \
  "  ldq $3, 16($30)\n"                        \
  "  lda $30, 32($30)\n"                       \
  "  ret $31, ($23), 1\n"                      \
  "  .end " name "\n"                          \
  "  .size " name ", . - " name "\n"
// clang-format on

// The quotient is left in $1, the remainder in $2.
asm(RT_ALPHA_DIVIDE("__divqu", "$1") RT_ALPHA_DIVIDE("__remqu", "$2"));
