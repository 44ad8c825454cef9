// SPDX-License-Identifier: MIT
// The seam between the output code and the kernel. Output code is written
// against the `Kernel` concept; programs use `SystemKernel`, which makes the
// real system calls, and tests substitute a fake that scripts the kernel's
// answers (partial writes, EINTR, EAGAIN, errors).
#ifndef RUNTIME_INTERNAL_KERNEL_HPP_
#define RUNTIME_INTERNAL_KERNEL_HPP_

#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/syscall.hpp"
#include "runtime/internal/type_traits.hpp"

namespace rt::internal {

// Both calls answer as the kernel does: a result, or -errno.
template <typename K>
concept Kernel = requires(K& kernel, int fd, const abi::IoVec* pieces,
                          int count, abi::PollFd* fds) {
  { kernel.Writev(fd, pieces, count) } -> SameAs<long>;
  { kernel.Poll(fds, 1UL, -1) } -> SameAs<long>;
};

struct SystemKernel {
  static long Writev(int fd, const abi::IoVec* pieces, int count) {
    return sys::Writev(fd, pieces, count);
  }
  static long Poll(abi::PollFd* fds, unsigned long count, int timeout_ms) {
    return sys::Poll(fds, count, timeout_ms);
  }
};

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_KERNEL_HPP_
