// The slice of the Linux x86-64 kernel ABI that the run time speaks: system
// call numbers, error numbers and the structures those calls take. Declared
// here rather than taken from the C library's headers, because the programs
// link against no C library at all.
#ifndef RUNTIME_LINUX_ABI_HPP_
#define RUNTIME_LINUX_ABI_HPP_

#include <cstddef>

namespace rt::abi {

inline constexpr long kSysWritev = 20;
inline constexpr long kSysPoll = 7;
inline constexpr long kSysRtSigaction = 13;
inline constexpr long kSysExitGroup = 231;

inline constexpr int kEintr = 4;
inline constexpr int kEagain = 11;

inline constexpr int kStdout = 1;

// One piece of a gathered write; the kernel's `struct iovec`.
struct IoVec {
  const void* base;
  std::size_t length;
};

// One descriptor to wait on; the kernel's `struct pollfd`.
struct PollFd {
  int fd;
  short events;
  short revents;
};

inline constexpr short kPollOut = 0x4;

// The signal that a write past the file-size limit (RLIMIT_FSIZE) raises.
inline constexpr int kSigxfsz = 25;

// A signal's disposition; the kernel's `struct sigaction`, which is not the
// C library's. SIG_IGN runs no handler, so it needs no restorer.
struct SigAction {
  unsigned long handler;
  unsigned long flags;
  unsigned long restorer;
  unsigned long mask;
};

inline constexpr unsigned long kSigIgn = 1;

}  // namespace rt::abi

#endif  // RUNTIME_LINUX_ABI_HPP_
