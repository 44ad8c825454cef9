// SPDX-License-Identifier: MIT
// The slice of the Linux kernel ABI that the run time speaks and that is
// the same on every architecture it supports: EINTR, standard output, the
// ignoring disposition and the structures that writev, poll and ppoll
// take. Declared here rather than taken from the C library's headers,
// because the programs link against no C library at all. What differs
// between architectures (EAGAIN among it) is in runtime/arch/.
#ifndef RUNTIME_INTERNAL_LINUX_ABI_HPP_
#define RUNTIME_INTERNAL_LINUX_ABI_HPP_

#include "runtime/integers.hpp"

namespace rt::internal::abi {

inline constexpr int kEintr = 4;

inline constexpr int kStdout = 1;

// One piece of a gathered write; the kernel's `struct iovec`.
struct IoVec {
  const void* base;
  Size length;
};

// The most pieces that one writev takes; a longer list fails whole, with
// EINVAL.
inline constexpr Size kIovMax = 1024;

// One descriptor to wait on; the kernel's `struct pollfd`.
struct PollFd {
  int fd;
  short events;
  short revents;
};

inline constexpr short kPollOut = 0x4;

// A time-out for ppoll, two longs as ppoll takes it: the kernel's
// `struct __kernel_timespec` on a 64-bit architecture, its older
// `__kernel_old_timespec` on a 32-bit one.
struct Timespec {
  long seconds;
  long nanoseconds;
};

// The same for ppoll_time64, a 32-bit architecture's ppoll where it has
// no other: the kernel's `struct __kernel_timespec`, two 64-bit words.
struct Timespec64 {
  Int64 seconds;
  Int64 nanoseconds;
};

// The disposition that drops a signal.
inline constexpr unsigned long kSigIgn = 1;

}  // namespace rt::internal::abi

#endif  // RUNTIME_INTERNAL_LINUX_ABI_HPP_
