// The system calls that the run time makes, as inline wrappers around the
// `syscall` instruction. Each returns the kernel's answer unchanged: a
// non-negative result on success, -errno on failure.
#ifndef RUNTIME_SYSCALL_HPP_
#define RUNTIME_SYSCALL_HPP_

#include <bit>

#include "runtime/linux_abi.hpp"

namespace rt::sys {

// Up to four arguments, which is all that these calls take. The kernel
// clobbers rcx (return address) and r11 (flags) on `syscall`; "memory" makes
// the buffers it reads or writes visible to both sides.
inline long Syscall4(long number, long a, long b, long c, long d) {
  register long r10 asm("r10") = d;
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10)
               : "rcx", "r11", "memory");
  return result;
}

inline long Writev(int fd, const abi::IoVec* pieces, int count) {
  return Syscall4(abi::kSysWritev, fd, std::bit_cast<long>(pieces), count, 0);
}

inline long Poll(abi::PollFd* fds, unsigned long count, int timeout_ms) {
  return Syscall4(abi::kSysPoll, std::bit_cast<long>(fds),
                  static_cast<long>(count), timeout_ms, 0);
}

// Sets the disposition of `signal`, without asking for the previous one.
inline long RtSigaction(int signal, const abi::SigAction* action) {
  return Syscall4(abi::kSysRtSigaction, signal, std::bit_cast<long>(action), 0,
                  sizeof action->mask);
}

[[noreturn]] inline void ExitGroup(int status) {
  Syscall4(abi::kSysExitGroup, status, 0, 0, 0);
  __builtin_unreachable();
}

}  // namespace rt::sys

#endif  // RUNTIME_SYSCALL_HPP_
