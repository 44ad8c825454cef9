// SPDX-License-Identifier: MIT
// The system call and signal numbers of the kernel's generic tables, which
// the newer architectures share (aarch64 and riscv here). It has no
// poll: ppoll waits instead, ppoll_time64 where the architecture defines
// RT_ARCH_PPOLL_TIME64, as a 32-bit one without the calls that take a
// 32-bit time does.
#ifndef RUNTIME_ARCH_GENERIC_TABLE_HPP_
#define RUNTIME_ARCH_GENERIC_TABLE_HPP_

namespace rt::internal::arch {

inline constexpr long kSysPoll = -1;
inline constexpr long kSysWrite = 64;
inline constexpr long kSysWritev = 66;
#if defined(RT_ARCH_PPOLL_TIME64)
inline constexpr long kSysPpoll = 414;  // ppoll_time64
#else
inline constexpr long kSysPpoll = 73;
#endif
inline constexpr long kSysExitGroup = 94;
inline constexpr long kSysRtSigaction = 134;
inline constexpr long kSysRtSigprocmask = 135;

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_GENERIC_TABLE_HPP_
