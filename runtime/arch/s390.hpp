// SPDX-License-Identifier: MIT
// s390x, big-endian, and s390's 31-bit ABI, alike but for the word.
// `svc N` carries a number below 256 itself (`svc 0` would take a larger
// one in r1: none that the run time makes is), takes the arguments in r2
// to r7, and answers in r2: a result, or -errno. Both have the same
// numbers.
#ifndef RUNTIME_ARCH_S390_HPP_
#define RUNTIME_ARCH_S390_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

// The word's immediate load and addition, a word of data and its size,
// and the register save area that each caller leaves below its stack
// pointer, whose first word is the back chain: 160 bytes on s390x, 96 on
// s390.
#if defined(__s390x__)
#define RT_S390_LOAD "lghi"
#define RT_S390_ADD "aghi"
#define RT_S390_DATA ".quad"
#define RT_S390_WORD "8"
#define RT_S390_SAVE_AREA "160"
#else
#define RT_S390_LOAD "lhi"
#define RT_S390_ADD "ahi"
#define RT_S390_DATA ".long"
#define RT_S390_WORD "4"
#define RT_S390_SAVE_AREA "96"
#endif

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 248;
inline constexpr long kSysPpoll = 302;

// The ABI promises no more than 8 bytes, though the entry gives 16.
inline constexpr unsigned long kStackAlignment = 8;

template <long kNumber>
long Syscall1(long a) {
  static_assert(kNumber < 256, "svc carries numbers below 256 only");
  register long r2 asm("r2") = a;
  asm volatile("svc %[number]" : "+r"(r2) : [number] "i"(kNumber) : "memory");
  return r2;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  static_assert(kNumber < 256, "svc carries numbers below 256 only");
  register long r2 asm("r2") = a;
  register long r3 asm("r3") = b;
  register long r4 asm("r4") = c;
  asm volatile("svc %[number]"
               : "+r"(r2)
               : [number] "i"(kNumber), "r"(r3), "r"(r4)
               : "memory");
  return r2;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  static_assert(kNumber < 256, "svc carries numbers below 256 only");
  register long r2 asm("r2") = a;
  register long r3 asm("r3") = b;
  register long r4 asm("r4") = c;
  register long r5 asm("r5") = d;
  asm volatile("svc %[number]"
               : "+r"(r2)
               : [number] "i"(kNumber), "r"(r3), "r"(r4), "r"(r5)
               : "memory");
  return r2;
}

// The kernel's struct sigaction on s390 has a restorer.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 12;  // R_390_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "14"

// The kernel enters with r15 at argc. The ABI wants it 8-byte aligned and
// every caller to leave the register save area below it, which the callee
// may write: without it, RuntimeStart's prologue would write
// over argc, argv and the environment (which nothing reads, so no test
// would see it). The kernel aligns it so (the stack-alignment test
// holds it at main), and a zero back chain at the bottom of the area marks the
// outermost frame for debuggers; `brasl` sets the return address in r14.
// clang-format off
#define RT_ARCH_START_CODE                                                                     \
  "  " RT_S390_ADD " %r15, -" RT_S390_SAVE_AREA "\n"  /* the save area that a callee fills */  \
  "  xc 0(" RT_S390_WORD ", %r15), 0(%r15)\n"         /* its zero back chain: the outermost */ \
  "  brasl %r14, RuntimeStart\n"                      /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_S390_HPP_
