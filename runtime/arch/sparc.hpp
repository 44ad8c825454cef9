// SPDX-License-Identifier: MIT
// sparc64, and 32-bit sparc (V8+), alike but for the word. The trap,
// `ta 0x6d` on sparc64 and `ta 0x10` on sparc, takes the number in g1 and
// the arguments in o0 to o5, and answers in o0; it reports a failure by
// setting the carry of the condition codes of the word (xcc, icc), with a
// positive errno in o0, which the calls turn into -errno as every other
// architecture answers. It clobbers g2 to g6, the floating-point
// registers and the condition codes. Both words have the same numbers.
#ifndef RUNTIME_ARCH_SPARC_HPP_
#define RUNTIME_ARCH_SPARC_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

// The word's trap and condition codes; a word of data, and its size; and
// what the entry reserves below the kernel's stack pointer for a call:
// nothing on sparc64, whose kernel leaves a frame 2047 bytes (the stack
// bias) above it, and on sparc a frame of 96 bytes (the register window's
// 64, the hidden argument and six arguments), as the kernel's own holds
// argc where a call's arguments go.
#if defined(__arch64__)
#define RT_SPARC_TRAP "0x6d"
#define RT_SPARC_CC "%%xcc"
#define RT_SPARC_DATA ".xword"
#define RT_SPARC_WORD "8"
#define RT_SPARC_FRAME ""
#else
#define RT_SPARC_TRAP "0x10"
#define RT_SPARC_CC "%%icc"
#define RT_SPARC_DATA ".word"
#define RT_SPARC_WORD "4"
#define RT_SPARC_FRAME "  sub %sp, 96, %sp\n"
#endif

// The call, and the negation of a failure's errno in the annulled delay
// slot of a branch taken on carry only.
#define RT_SPARC_SYSCALL    \
  "ta " RT_SPARC_TRAP       \
  "\n\t"                    \
  "bcs,a,pn " RT_SPARC_CC   \
  ", 1f\n\t"                \
  " sub %%g0, %%o0, %%o0\n" \
  "1:"
#define RT_SPARC_CLOBBERS                                                     \
  "memory", "cc", "g2", "g3", "g4", "g5", "g6", "f0", "f1", "f2", "f3", "f4", \
      "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15", \
      "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24", "f25",   \
      "f26", "f27", "f28", "f29", "f30", "f31", "f32", "f34", "f36", "f38",   \
      "f40", "f42", "f44", "f46", "f48", "f50", "f52", "f54", "f56", "f58",   \
      "f60", "f62"

// rt_sigaction takes a restorer before the mask's size here (Syscall5).
#define RT_ARCH_SIGACTION_TAKES_RESTORER
// SIG_BLOCK is 1 here (generic_numbers.hpp).
#define RT_ARCH_SIG_BLOCK 1

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysRtSigaction = 102;
inline constexpr long kSysRtSigprocmask = 103;
inline constexpr long kSysWritev = 121;
inline constexpr long kSysPoll = 153;
inline constexpr long kSysExitGroup = 188;
inline constexpr long kSysPpoll = 298;

// The ABI's: 16 bytes on sparc64, 8 on sparc.
inline constexpr unsigned long kStackAlignment = 2 * sizeof(long);

template <long kNumber>
long Syscall1(long a) {
  register long g1 asm("g1") = kNumber;
  register long o0 asm("o0") = a;
  asm volatile(RT_SPARC_SYSCALL : "+r"(o0) : "r"(g1) : RT_SPARC_CLOBBERS);
  return o0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long g1 asm("g1") = kNumber;
  register long o0 asm("o0") = a;
  register long o1 asm("o1") = b;
  register long o2 asm("o2") = c;
  asm volatile(RT_SPARC_SYSCALL
               : "+r"(o0)
               : "r"(g1), "r"(o1), "r"(o2)
               : RT_SPARC_CLOBBERS);
  return o0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long g1 asm("g1") = kNumber;
  register long o0 asm("o0") = a;
  register long o1 asm("o1") = b;
  register long o2 asm("o2") = c;
  register long o3 asm("o3") = d;
  asm volatile(RT_SPARC_SYSCALL
               : "+r"(o0)
               : "r"(g1), "r"(o1), "r"(o2), "r"(o3)
               : RT_SPARC_CLOBBERS);
  return o0;
}

template <long kNumber>
long Syscall5(long a, long b, long c, long d, long e) {
  register long g1 asm("g1") = kNumber;
  register long o0 asm("o0") = a;
  register long o1 asm("o1") = b;
  register long o2 asm("o2") = c;
  register long o3 asm("o3") = d;
  register long o4 asm("o4") = e;
  asm volatile(RT_SPARC_SYSCALL
               : "+r"(o0)
               : "r"(g1), "r"(o1), "r"(o2), "r"(o3), "r"(o4)
               : RT_SPARC_CLOBBERS);
  return o0;
}

// The kernel's struct sigaction on sparc has a restorer field, which
// it does not read (rt_sigaction takes the restorer as an argument).
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 22;  // R_SPARC_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "15"

// The kernel enters with sp at the register save area below argc (on
// sparc64, 2047 bytes (the stack bias) below it), aligned as the call
// needs it (the stack-alignment test holds it at main); the entry's frame
// is then ready for a call, once sparc's is made (RT_SPARC_FRAME). A zero
// frame pointer marks the outermost frame for debuggers.
// clang-format off
#define RT_ARCH_START_CODE                                          \
  RT_SPARC_FRAME           /* sparc's frame, which sparc64's has */ \
  "  mov %g0, %fp\n"       /* no caller's frame pointer */          \
  "  call RuntimeStart\n"  /* the start, which never returns */     \
  "   nop\n"               /* its delay slot */
// clang-format on

#endif  // RUNTIME_ARCH_SPARC_HPP_
