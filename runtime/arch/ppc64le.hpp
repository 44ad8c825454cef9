// SPDX-License-Identifier: MIT
// ppc64le, the ELFv2 ABI, on what the powerpc ports share (powerpc.hpp):
// 8-byte words, the TOC, and its relocation.
#ifndef RUNTIME_ARCH_PPC64LE_HPP_
#define RUNTIME_ARCH_PPC64LE_HPP_

#include "runtime/arch/relocation.hpp"

#define RT_POWERPC_DATA ".quad"
#define RT_POWERPC_WORD "8"

#include "runtime/arch/powerpc.hpp"

namespace rt::internal::arch {

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 22;  // R_PPC64_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "65"

// Nothing guarantees r12 at process entry, so the TOC pointer (r2) is
// derived from the entry's own address: `bcl 20,31` sets the link register
// to the next instruction without disturbing the return predictor. The
// kernel enters with r1 at argc, aligned as the ABI wants it (the
// stack-alignment test holds it at main); the first frame is
// a minimal 32 bytes with a zero back chain, which marks the outermost frame
// for debuggers. `bl` reaches RuntimeStart's local entry, which takes r2 as set
// here; the `nop` is the slot where the linker would restore r2 after a call
// through a stub.
// clang-format off
#define RT_ARCH_START_CODE                                                 \
  "  bcl 20, 31, 1f\n"            /* lr: the address of 1 */               \
  "1:\n"                                                                   \
  "  mflr 12\n"                   /* r12: that address */                  \
  "  addis 2, 12, .TOC.-1b@ha\n"  /* r2: the TOC pointer, its high half */ \
  "  addi 2, 2, .TOC.-1b@l\n"     /* and its low half */                   \
  "  li 0, 0\n"                   /* a zero back chain */                  \
  "  stdu 0, -32(1)\n"            /* the first frame, the outermost */     \
  "  bl RuntimeStart\n"           /* the start, which never returns */     \
  "  nop\n"                       /* where a stub's caller restores r2 */
// clang-format on

#endif  // RUNTIME_ARCH_PPC64LE_HPP_
