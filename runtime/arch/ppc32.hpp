// SPDX-License-Identifier: MIT
// 32-bit powerpc, the SysV ABI, on what the powerpc ports share
// (powerpc.hpp): 4-byte words, and an entry that relocates.
#ifndef RUNTIME_ARCH_PPC32_HPP_
#define RUNTIME_ARCH_PPC32_HPP_

#include "runtime/arch/relocation.hpp"

#define RT_POWERPC_DATA ".long"
#define RT_POWERPC_WORD "4"

#include "runtime/arch/powerpc.hpp"

// 32-bit powerpc has no addressing relative to the program counter, so
// position-independent code reaches every address through a word of
// .got2, which holds the link's address: every build has relative
// relocations, and the entry applies them before any C++ runs (C++ would
// read its own addresses from those words).
#define RT_ARCH_ENTRY_RELOCATES

namespace rt::internal::arch {

// The relocation of every build's address words, which the entry applies.
inline constexpr unsigned long kRelativeRelocation = 22;  // R_PPC_RELATIVE
using Relocation = RelocationWithAddend;

// What the entry writes at a record's place, the program loaded at `base`.
inline unsigned long EntryTarget(const Relocation& relocation,
                                 unsigned long base) {
  return RelativeTarget(relocation, 0, base);
}

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "65"

// `bcl 20,31` sets the link register to the next instruction, the
// entry's own address; the load address is the ELF header's, as a
// static-pie is linked at 0, and the table's bounds come from the link
// (relocations.ld). Each record is relative (the ELF test holds it): the
// entry writes the load address plus its addend at the load address plus
// its offset, as the start would. The kernel enters with r1 at argc,
// aligned as the ABI wants it (the stack-alignment test holds it at
// main); the first frame is a minimal 16 bytes with a zero back chain,
// which marks the outermost frame for debuggers.
// clang-format off
#define RT_ARCH_START_CODE                                                                 \
  "  bcl 20, 31, 1f\n"                                /* lr: the address of 1 */           \
  "1:\n"                                                                                   \
  "  mflr 9\n"                                        /* r9: that address */               \
  "  addis 12, 9, (__ehdr_start - 1b)@ha\n"           /* r12: the load address */          \
  "  addi 12, 12, (__ehdr_start - 1b)@l\n"                                                 \
  "  addis 10, 9, (RuntimeRelocations - 1b)@ha\n"     /* r10: the first record */          \
  "  addi 10, 10, (RuntimeRelocations - 1b)@l\n"                                           \
  "  addis 11, 9, (RuntimeRelocationsEnd - 1b)@ha\n"  /* r11: the end */                   \
  "  addi 11, 11, (RuntimeRelocationsEnd - 1b)@l\n"                                        \
  "  cmplw 10, 11\n"                                  /* no records: */                    \
  "  bge 3f\n"                                        /* none to apply */                  \
  "2:\n"                                                                                   \
  "  lwz 3, 0(10)\n"                                  /* a record's offset */              \
  "  lwz 4, 8(10)\n"                                  /* its addend */                     \
  "  add 4, 4, 12\n"                                  /* moved by the load address */      \
  "  stwx 4, 3, 12\n"                                 /* written at its place */           \
  "  addi 10, 10, 12\n"                               /* the next record */                \
  "  cmplw 10, 11\n"                                  /* until the last */                 \
  "  blt 2b\n"                                                                             \
  "3:\n"                                                                                   \
  "  li 0, 0\n"                                       /* a zero back chain */              \
  "  stwu 0, -16(1)\n"                                /* the first frame, the outermost */ \
  "  bl RuntimeStart\n"                               /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_PPC32_HPP_
