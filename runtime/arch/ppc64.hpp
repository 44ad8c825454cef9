// SPDX-License-Identifier: MIT
// ppc64, big-endian with the ELFv1 ABI, on what the powerpc ports share
// (powerpc.hpp): 8-byte words, function descriptors, and an entry that
// relocates them.
#ifndef RUNTIME_ARCH_PPC64_HPP_
#define RUNTIME_ARCH_PPC64_HPP_

#include "runtime/arch/relocation.hpp"

#define RT_POWERPC_DATA ".quad"
#define RT_POWERPC_WORD "8"

#include "runtime/arch/powerpc.hpp"

// Every function has a descriptor in .opd, whose two words the link
// leaves to relative relocations; nothing reads them, as calls branch to
// the code, but the entry applies them, so that no record is left
// unapplied.
#define RT_ARCH_ENTRY_RELOCATES

namespace rt::internal::arch {

// The relocation of the descriptors' words, which the entry applies.
inline constexpr unsigned long kRelativeRelocation = 22;  // R_PPC64_RELATIVE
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

// The entry point is _start's descriptor (above, and ppc64.ld). `bcl
// 20,31` sets the link register to the next instruction, from which the
// code derives the TOC pointer (r2), the load address (the ELF header's,
// as a static-pie is linked at 0) and the relocation table's bounds
// (relocations.ld), and writes the load address plus each record's
// addend at the load address plus its offset, as the start would; every
// record is relative (the ELF test holds it). The kernel enters with r1
// at argc, aligned as the ABI wants it (the stack-alignment test holds it
// at main); the first frame is ELFv1's minimal 112 bytes with a zero back
// chain, which marks the outermost frame for debuggers. The `nop` is the
// slot where the linker would restore r2 after a call through a stub.
// clang-format off
#define RT_ARCH_START_ASM                                                                          \
  "  .pushsection .opd, \"aw\"\n"                     /* the descriptors' section */               \
  "  .balign 8\n"                                                                                  \
  "  .globl _start\n"                                 /* the entry that the link names: */         \
  "_start:\n"                                         /* a descriptor, whose code word */          \
  "  .quad RuntimeEntryLink, 0, 0\n"                  /* the kernel moves; no TOC or env */        \
  "  .size _start, 24\n"                                                                           \
  "  .popsection\n"                                                                                \
  "  .text\n"                                         /* in the code */                            \
  "  .globl RuntimeEntry\n"                           /* the code that it names */                 \
  "  .hidden RuntimeEntry\n"                                                                       \
  "RuntimeEntry:\n"                                   /* the kernel enters, r1 at argc */          \
  RT_ENTRY_CFI_BEGIN                                  /* its unwind record: the outermost frame */ \
  "  bcl 20, 31, 1f\n"                                /* lr: the address of 1 */                   \
  "1:\n"                                                                                           \
  "  mflr 9\n"                                        /* r9: that address */                       \
  "  addis 2, 9, (.TOC. - 1b)@ha\n"                   /* r2: the TOC pointer */                    \
  "  addi 2, 2, (.TOC. - 1b)@l\n"                                                                  \
  "  addis 12, 9, (__ehdr_start - 1b)@ha\n"           /* r12: the load address */                  \
  "  addi 12, 12, (__ehdr_start - 1b)@l\n"                                                         \
  "  addis 10, 9, (RuntimeRelocations - 1b)@ha\n"     /* r10: the first record */                  \
  "  addi 10, 10, (RuntimeRelocations - 1b)@l\n"                                                   \
  "  addis 11, 9, (RuntimeRelocationsEnd - 1b)@ha\n"  /* r11: the end */                           \
  "  addi 11, 11, (RuntimeRelocationsEnd - 1b)@l\n"                                                \
  "  cmpld 10, 11\n"                                  /* no records: */                            \
  "  bge 3f\n"                                        /* none to apply */                          \
  "2:\n"                                                                                           \
  "  ld 3, 0(10)\n"                                   /* a record's offset */                      \
  "  ld 4, 16(10)\n"                                  /* its addend */                             \
  "  add 4, 4, 12\n"                                  /* moved by the load address */              \
  "  stdx 4, 3, 12\n"                                 /* written at its place */                   \
  "  addi 10, 10, 24\n"                               /* the next record */                        \
  "  cmpld 10, 11\n"                                  /* until the last */                         \
  "  blt 2b\n"                                                                                     \
  "3:\n"                                                                                           \
  "  li 0, 0\n"                                       /* a zero back chain */                      \
  "  stdu 0, -112(1)\n"                               /* the first frame, ELFv1's least */         \
  "  bl RuntimeStart\n"                               /* the start, which never returns */         \
  "  nop\n"                                           /* where a stub's caller restores r2 */      \
  RT_ENTRY_CFI_END                                    /* the record ends */
// clang-format on

#endif  // RUNTIME_ARCH_PPC64_HPP_
