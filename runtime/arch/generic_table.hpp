// SPDX-License-Identifier: MIT
// The system call and signal numbers of the kernel's generic tables, which
// the newer architectures share (aarch64 and riscv64 here). It has no
// poll: ppoll waits instead.
#ifndef RUNTIME_ARCH_GENERIC_TABLE_HPP_
#define RUNTIME_ARCH_GENERIC_TABLE_HPP_

namespace rt::internal::arch {

inline constexpr long kSysPoll = -1;
inline constexpr long kSysWrite = 64;
inline constexpr long kSysWritev = 66;
inline constexpr long kSysPpoll = 73;
inline constexpr long kSysExitGroup = 94;
inline constexpr long kSysRtSigaction = 134;

inline constexpr int kSigxfsz = 25;
inline constexpr int kEagain = 11;

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_GENERIC_TABLE_HPP_
