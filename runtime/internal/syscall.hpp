// SPDX-License-Identifier: MIT
// The system calls that the run time makes, on the architecture layer's
// instruction and numbers. Each returns the kernel's answer unchanged: a
// non-negative result on success, -errno on failure.
#ifndef RUNTIME_INTERNAL_SYSCALL_HPP_
#define RUNTIME_INTERNAL_SYSCALL_HPP_

#include "runtime/arch/arch.hpp"
#include "runtime/internal/linux_abi.hpp"

namespace rt::internal::sys {

inline long Writev(int fd, const abi::IoVec* pieces, int count) {
  return arch::Syscall3<arch::kSysWritev>(fd, __builtin_bit_cast(long, pieces),
                                          count);
}

// poll where the architecture's table has it; elsewhere ppoll, whose null
// time-out waits as long as poll's negative one. ppoll reads no signal mask
// when it is given none, and so no mask size either.
inline long Poll(abi::PollFd* fds, unsigned long count, int timeout_ms) {
  if constexpr (arch::kSysPoll >= 0) {
    return arch::Syscall3<arch::kSysPoll>(__builtin_bit_cast(long, fds),
                                          static_cast<long>(count), timeout_ms);
  } else {
#if defined(RT_ARCH_PPOLL_TIME64)
    const abi::Timespec64 timeout{timeout_ms / 1000,
                                  timeout_ms % 1000 * 1'000'000L};
#else
    const abi::Timespec timeout{timeout_ms / 1000,
                                timeout_ms % 1000 * 1'000'000L};
#endif
    return arch::Syscall4<arch::kSysPpoll>(
        __builtin_bit_cast(long, fds), static_cast<long>(count),
        timeout_ms < 0 ? 0 : __builtin_bit_cast(long, &timeout), 0);
  }
}

// The disposition that drops `kSignal`: every field a constant, so that
// the kernel reads it where the program was loaded. Its mask, which only
// a handler would run under, holds `kSignal` alone, so that blocking it
// names the same set rather than a constant of its own.
template <int kSignal>
inline constexpr arch::SigAction kDropping = [] {
  arch::SigAction ignore{};
  ignore.handler = abi::kSigIgn;
  constexpr unsigned kBit = kSignal - 1;
  constexpr unsigned kBitsPerWord = decltype(ignore.mask)::kBitsPerWord;
  ignore.mask.words[kBit / kBitsPerWord] = 1UL << (kBit % kBitsPerWord);
  return ignore;
}();

// Drops every later `kSignal`, without asking for its disposition before;
// where the kernel refuses, blocks it instead, which leaves a write that
// raises it failing all the same. Always inlined into the start, which
// calls it once, as WriteGathered is into its caller and for the same
// reason. SIG_IGN runs no handler, so where the call takes a restorer it is
// none. 0 is rt_sigaction's one success, so where the layer gives the
// answer as the kernel leaves it (RT_ARCH_RAW_SYSCALL4: an errno beside a
// failure flag), that is what is compared with 0: made -errno first, it
// cost g++ 12's alpha, MIPS and ppc64le code more.
template <int kSignal>
[[gnu::always_inline]] inline void DropOrBlockSignal() {
  const long disposition = __builtin_bit_cast(long, &kDropping<kSignal>);
  constexpr long kMaskSize = sizeof kDropping<kSignal>.mask;
#if defined(RT_ARCH_SIGACTION_TAKES_RESTORER)
  const bool refused = arch::Syscall5<arch::kSysRtSigaction>(
                           kSignal, disposition, 0, 0, kMaskSize) != 0;
#elif defined(RT_ARCH_RAW_SYSCALL4)
  const bool refused = arch::RawSyscall4<arch::kSysRtSigaction>(
                           kSignal, disposition, 0, kMaskSize) != 0;
#else
  const bool refused = arch::Syscall4<arch::kSysRtSigaction>(
                           kSignal, disposition, 0, kMaskSize) != 0;
#endif
  if (refused) [[unlikely]] {
    const long mask = disposition + __builtin_offsetof(arch::SigAction, mask);
    static_cast<void>(arch::Syscall4<arch::kSysRtSigprocmask>(
        arch::kSigBlock, mask, 0, kMaskSize));
  }
}

[[noreturn]] inline void ExitGroup(int status) {
  arch::Syscall1<arch::kSysExitGroup>(status);
  __builtin_unreachable();
}

}  // namespace rt::internal::sys

#endif  // RUNTIME_INTERNAL_SYSCALL_HPP_
