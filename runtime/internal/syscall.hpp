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

// The disposition that drops a signal: every field a constant, so that
// the kernel reads it where the program was loaded.
inline constexpr arch::SigAction kIgnoreDisposition = [] {
  arch::SigAction ignore{};
  ignore.handler = abi::kSigIgn;
  return ignore;
}();

// Drops every later `signal`, without asking for its disposition before.
// Always inlined into the start, which calls it once, as WriteGathered is
// into its caller and for the same reason.
// SIG_IGN runs no handler, so where the call takes a restorer it is none.
[[gnu::always_inline]] inline long IgnoreSignal(int signal) {
#if defined(RT_ARCH_SIGACTION_TAKES_RESTORER)
  return arch::Syscall5<arch::kSysRtSigaction>(
      signal, __builtin_bit_cast(long, &kIgnoreDisposition), 0, 0,
      sizeof kIgnoreDisposition.mask);
#else
  return arch::Syscall4<arch::kSysRtSigaction>(
      signal, __builtin_bit_cast(long, &kIgnoreDisposition), 0,
      sizeof kIgnoreDisposition.mask);
#endif
}

[[noreturn]] inline void ExitGroup(int status) {
  arch::Syscall1<arch::kSysExitGroup>(status);
  __builtin_unreachable();
}

}  // namespace rt::internal::sys

#endif  // RUNTIME_INTERNAL_SYSCALL_HPP_
