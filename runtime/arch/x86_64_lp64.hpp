// SPDX-License-Identifier: MIT
// x86-64, on what its two ABIs share (x86_64.hpp). `syscall` takes the
// number in rax and the arguments in rdi, rsi, rdx, r10, r8 and r9,
// answers in rax, and clobbers rcx (the return address) and r11 (the
// flags). The numbers are those of the x86-64 table.
#ifndef RUNTIME_ARCH_X86_64_LP64_HPP_
#define RUNTIME_ARCH_X86_64_LP64_HPP_

#include "runtime/arch/x86_64.hpp"

namespace rt::internal::arch {

inline constexpr long kSysPoll = 7;
inline constexpr long kSysRtSigaction = 13;
inline constexpr long kSysRtSigprocmask = 14;
inline constexpr long kSysWrite = 1;
inline constexpr long kSysWritev = 20;
inline constexpr long kSysExitGroup = 231;
inline constexpr long kSysPpoll = 271;

template <long kNumber>
long Syscall1(long a) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a)
               : "rcx", "r11", "memory");
  return result;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a), "S"(b), "d"(c)
               : "rcx", "r11", "memory");
  return result;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register const long r10 asm("r10") = d;
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a), "S"(b), "d"(c), "r"(r10)
               : "rcx", "r11", "memory");
  return result;
}

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_X86_64_LP64_HPP_
