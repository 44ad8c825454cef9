// The system calls that the run time makes, as inline wrappers around the
// `syscall` instruction. Each returns the kernel's answer unchanged: a
// non-negative result on success, -errno on failure.
#ifndef RUNTIME_SYSCALL_HPP_
#define RUNTIME_SYSCALL_HPP_

#include <bit>

#include "runtime/linux_abi.hpp"

namespace rt::sys {

// The kernel clobbers rcx (return address) and r11 (flags) on `syscall`;
// "memory" makes the buffers it reads or writes visible to both sides.
inline long Syscall3(long number, long a, long b, long c) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(a), "S"(b), "d"(c)
               : "rcx", "r11", "memory");
  return result;
}

inline long Writev(int fd, const abi::IoVec* pieces, int count) {
  return Syscall3(abi::kSysWritev, fd, std::bit_cast<long>(pieces), count);
}

inline long Poll(abi::PollFd* fds, unsigned long count, int timeout_ms) {
  return Syscall3(abi::kSysPoll, std::bit_cast<long>(fds),
                  static_cast<long>(count), timeout_ms);
}

}  // namespace rt::sys

#endif  // RUNTIME_SYSCALL_HPP_
