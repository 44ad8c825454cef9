// SPDX-License-Identifier: MIT
// hppa (PA-RISC 1.1, 32-bit). `ble 0x100(%sr2, %r0)` enters the kernel
// with the number in r20, set in the branch's delay slot, and the
// arguments in r26 down to r21; it answers in r28 and may change r1, r2,
// r20 to r26, r29 and r31 (the branch's link). The numbers are those of
// the hppa table.
#ifndef RUNTIME_ARCH_HPPA_HPP_
#define RUNTIME_ARCH_HPPA_HPP_

#include "runtime/arch/bare_sigaction.hpp"
#include "runtime/arch/relocation.hpp"

#define RT_HPPA_SYSCALL "ble 0x100(%%sr2, %%r0)\n\tldi %[number], %%r20"
#define RT_HPPA_CLOBBERS "memory", "r1", "r2", "r20", "r29", "r31"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 222;
inline constexpr long kSysPpoll = 274;

// 25 is SIGTSTP here (generic_numbers.hpp).
#define RT_ARCH_SIGXFSZ 30

// What the compilers align anything to (__BIGGEST_ALIGNMENT__), though the
// ABI keeps the stack at 64 bytes.
inline constexpr unsigned long kStackAlignment = 8;

template <long kNumber>
long Syscall1(long a) {
  register long r26 asm("r26") = a;
  register long r28 asm("r28");
  asm volatile(RT_HPPA_SYSCALL
               : "=r"(r28), "+r"(r26)
               : [number] "i"(kNumber)
               : RT_HPPA_CLOBBERS, "r21", "r22", "r23", "r24", "r25");
  return r28;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r26 asm("r26") = a;
  register long r25 asm("r25") = b;
  register long r24 asm("r24") = c;
  register long r28 asm("r28");
  asm volatile(RT_HPPA_SYSCALL
               : "=r"(r28), "+r"(r26), "+r"(r25), "+r"(r24)
               : [number] "i"(kNumber)
               : RT_HPPA_CLOBBERS, "r21", "r22", "r23");
  return r28;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r26 asm("r26") = a;
  register long r25 asm("r25") = b;
  register long r24 asm("r24") = c;
  register long r23 asm("r23") = d;
  register long r28 asm("r28");
  asm volatile(RT_HPPA_SYSCALL
               : "=r"(r28), "+r"(r26), "+r"(r25), "+r"(r24), "+r"(r23)
               : [number] "i"(kNumber)
               : RT_HPPA_CLOBBERS, "r21", "r22");
  return r28;
}

// The kernel's struct sigaction on hppa has no restorer.
using SigAction = BareSigAction;

// hppa has no addressing of data relative to the program counter, and no
// relative relocation: position-independent code loads every address from
// the GOT, whose words are absolute relocations (R_PARISC_DIR32), in every
// build. The entry applies them before any C++ runs, which would read its
// own addresses from those words.
#define RT_ARCH_ENTRY_RELOCATES

inline constexpr unsigned long kRelativeRelocation = 1;  // R_PARISC_DIR32
using Relocation = RelocationWithAddend;

// The dynamic symbol table's first value (hppa.ld): each symbol's value
// lies an Elf32_Sym, four words, after the one before.
extern "C" {
[[gnu::visibility("hidden")]] extern const unsigned long RuntimeSymbolValues[];
}
inline constexpr unsigned long kSymbolWords = 4;

// What the entry writes at a record's place, the program loaded at `base`:
// the load address plus the value of the record's symbol plus its addend.
inline unsigned long EntryTarget(const Relocation& relocation,
                                 unsigned long base) {
  const unsigned long symbol = relocation.info >> 8;
  return base + RuntimeSymbolValues[symbol * kSymbolWords] +
         static_cast<unsigned long>(relocation.addend);
}

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "2"

// `bl` links r22 to the next instruction but one, with the privilege
// level in its low two bits, which the delay slot clears: the entry's own
// address, from which each address is two instructions away
// (RT_HPPA_FROM_ENTRY: the assembler's offsets from the program counter
// count from the instruction's address plus 8). The table's bounds come
// from the link (relocations.ld), the symbol values' address too
// (hppa.ld). A record names the symbol table's null entry (0) or,
// unoptimised, a section's symbol; its type, which the ELF test holds, is
// below 16, so the info word shifted right by 4 is the symbol's offset in
// the table. The entry writes the load address plus the symbol's value
// plus the addend at the load address plus the offset. The code finds the
// GOT through r19, from the linker's $global$. The kernel enters with sp
// at the stack's free end, aligned as the ABI wants it (the stack grows
// up); the first frame is the 64 bytes of frame marker and argument words
// that a callee writes below its caller's sp, and a zero r3, the frame
// pointer, marks it the outermost for debuggers.
// clang-format off
#define RT_HPPA_FROM_ENTRY(symbol, to)                                  \
  "  addil L'" symbol " - $PIC_pcrel$0 + 8 + (. - 1b), %r22\n"          \
  "  ldo R'" symbol " - $PIC_pcrel$0 + 8 + (. - 1b)(%r1), " to "\n"

#define RT_ARCH_START_CODE                                                                          \
  "  bl 1f, %r22\n"                                    /* r22: the address of 1 */                  \
  "  depi 0, 31, 2, %r22\n"                            /* delay slot: its privilege bits cleared */ \
  "1:\n"                                                                                            \
  RT_HPPA_FROM_ENTRY("__ehdr_start", "%r21")           /* r21: the load address */                  \
  RT_HPPA_FROM_ENTRY("RuntimeRelocations", "%r23")     /* r23: the first record */                  \
  RT_HPPA_FROM_ENTRY("RuntimeRelocationsEnd", "%r24")  /* r24: the end */                           \
  RT_HPPA_FROM_ENTRY("RuntimeSymbolValues", "%r25")    /* r25: the symbols' values */               \
  RT_HPPA_FROM_ENTRY("$global$", "%r19")               /* r19: the GOT's pointer */                 \
  "  cmpb,<<=,n %r24, %r23, 3f\n"                      /* no records: none to apply */              \
  "2:\n"                                                                                            \
  "  ldw 4(%r23), %r28\n"                              /* a record's info */                        \
  "  ldw 8(%r23), %r29\n"                              /* its addend */                             \
  "  extru %r28, 27, 28, %r28\n"                       /* its symbol's offset in the table */       \
  "  ldwx %r28(%r25), %r28\n"                          /* that symbol's value */                    \
  "  ldw,ma 12(%r23), %r26\n"                          /* its offset; the next record */            \
  "  add %r29, %r28, %r29\n"                           /* the value plus the addend */              \
  "  add %r29, %r21, %r29\n"                           /* moved by the load address */              \
  "  add %r26, %r21, %r26\n"                           /* its place, moved too */                   \
  "  cmpb,<< %r23, %r24, 2b\n"                         /* until the last */                         \
  "  stw %r29, 0(%r26)\n"                              /* delay slot: written at its place */       \
  "3:\n"                                                                                            \
  "  ldo 64(%sp), %sp\n"                               /* the first frame, the stack growing up */  \
  "  bl RuntimeStart, %r2\n"                           /* the start, which never returns */         \
  "  copy %r0, %r3\n"                                  /* delay slot: no caller's frame pointer */
// clang-format on

#endif  // RUNTIME_ARCH_HPPA_HPP_
