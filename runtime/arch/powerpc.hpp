// SPDX-License-Identifier: MIT
// What the powerpc ports here share, 64-bit ppc64le and ppc64 and 32-bit
// powerpc:
// the system call convention and numbers and the struct sigaction. The
// including header gives the word as RT_POWERPC_DATA (a word of data, as a
// directive) and RT_POWERPC_WORD (its size in bytes). `sc` takes the
// number in r0 and the arguments in r3 to r8, and answers in r3; it reports a
// failure by setting cr0's summary-overflow bit, with a positive errno in r3,
// which the calls turn into -errno as every other architecture answers. It
// clobbers r0, r4 to r12, cr0, ctr and xer. The numbers are those of the
// powerpc table, the same in both.
#ifndef RUNTIME_ARCH_POWERPC_HPP_
#define RUNTIME_ARCH_POWERPC_HPP_

#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 167;
inline constexpr long kSysRtSigaction = 173;
inline constexpr long kSysRtSigprocmask = 174;
inline constexpr long kSysExitGroup = 234;
inline constexpr long kSysPpoll = 281;

inline constexpr unsigned long kStackAlignment = 16;

// `bns+` skips the negation unless the call failed.
template <long kNumber>
long Syscall1(long a) {
  register long r0 asm("r0") = kNumber;
  register long r3 asm("r3") = a;
  asm volatile("sc\n\tbns+ 1f\n\tneg %1, %1\n1:"
               : "+r"(r0), "+r"(r3)
               :
               : "memory", "cr0", "ctr", "xer", "r4", "r5", "r6", "r7", "r8",
                 "r9", "r10", "r11", "r12");
  return r3;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r0 asm("r0") = kNumber;
  register long r3 asm("r3") = a;
  register long r4 asm("r4") = b;
  register long r5 asm("r5") = c;
  asm volatile("sc\n\tbns+ 1f\n\tneg %1, %1\n1:"
               : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5)
               :
               : "memory", "cr0", "ctr", "xer", "r6", "r7", "r8", "r9", "r10",
                 "r11", "r12");
  return r3;
}

// Where kRaw, r3 as the kernel leaves it: an errno where the call failed,
// with cr0's summary overflow set, which the caller then need not turn
// into -errno.
template <long kNumber, bool kRaw = false>
long Syscall4(long a, long b, long c, long d) {
  register long r0 asm("r0") = kNumber;
  register long r3 asm("r3") = a;
  register long r4 asm("r4") = b;
  register long r5 asm("r5") = c;
  register long r6 asm("r6") = d;
  asm volatile(
      "sc\n\t"
      ".if %c[raw] == 0\n\t"
      "bns+ 1f\n\tneg %1, %1\n1:\n\t"
      ".endif"
      : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r6)
      : [raw] "i"(kRaw)
      : "memory", "cr0", "ctr", "xer", "r7", "r8", "r9", "r10", "r11", "r12");
  return r3;
}

#define RT_ARCH_RAW_SYSCALL4
template <long kNumber>
long RawSyscall4(long a, long b, long c, long d) {
  return Syscall4<kNumber, true>(a, b, c, d);
}

// The kernel's struct sigaction on powerpc has a restorer.
using SigAction = RestorerSigAction;

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_POWERPC_HPP_
