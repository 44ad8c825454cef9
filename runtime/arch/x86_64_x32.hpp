// SPDX-License-Identifier: MIT
// x32: x86-64's instructions with 32-bit longs and pointers, on what
// x86-64's two ABIs share (x86_64.hpp). `syscall` takes the number in rax
// and the arguments in rdi, rsi, rdx and r10, whole 64-bit registers, into
// which each argument is widened without its sign: the kernel reads
// pointers and sizes from all 64 bits. It answers in rax and clobbers rcx
// (the return address) and r11 (the flags). The numbers are those of the
// x32 table: x86-64's, or x32's own from 512, with __X32_SYSCALL_BIT set.
#ifndef RUNTIME_ARCH_X86_64_X32_HPP_
#define RUNTIME_ARCH_X86_64_X32_HPP_

#include "runtime/arch/x86_64.hpp"

namespace rt::internal::arch {

inline constexpr long kX32SyscallBit = 0x40000000;
inline constexpr long kSysPoll = kX32SyscallBit + 7;
inline constexpr long kSysRtSigaction = kX32SyscallBit + 512;
inline constexpr long kSysRtSigprocmask = kX32SyscallBit + 14;
inline constexpr long kSysWrite = kX32SyscallBit + 1;
inline constexpr long kSysWritev = kX32SyscallBit + 516;
inline constexpr long kSysExitGroup = kX32SyscallBit + 231;
inline constexpr long kSysPpoll = kX32SyscallBit + 271;

// An argument as the kernel reads it: all 64 bits of the register.
constexpr unsigned long long Widened(long argument) {
  return static_cast<unsigned long>(argument);
}

// Nothing here runs x32, so the widening is held where it is compiled: a
// pointer with bit 31 set (x32's stack lies just below 4 GiB) widened with
// its sign would reach the kernel as a kernel address.
static_assert(Widened(static_cast<long>(0x80000000UL)) == 0x80000000ULL);
static_assert(Widened(-1) == 0xffffffffULL);

template <long kNumber>
long Syscall1(long a) {
  long long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(static_cast<long long>(kNumber)), "D"(Widened(a))
               : "rcx", "r11", "memory");
  return static_cast<long>(result);
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  long long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(static_cast<long long>(kNumber)), "D"(Widened(a)),
                 "S"(Widened(b)), "d"(Widened(c))
               : "rcx", "r11", "memory");
  return static_cast<long>(result);
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register unsigned long long r10 asm("r10") = Widened(d);
  long long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(static_cast<long long>(kNumber)), "D"(Widened(a)),
                 "S"(Widened(b)), "d"(Widened(c)), "r"(r10)
               : "rcx", "r11", "memory");
  return static_cast<long>(result);
}

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_X86_64_X32_HPP_
