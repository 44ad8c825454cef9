// SPDX-License-Identifier: MIT
// MIPS's n64 ABI (mips64el, mips64, mips64r6el), on what both MIPS ABIs
// share (mips.hpp): 8-byte words, and the numbers of the n64 table, which
// starts at 5000.
#ifndef RUNTIME_ARCH_MIPS_N64_HPP_
#define RUNTIME_ARCH_MIPS_N64_HPP_

namespace rt::internal::arch {

inline constexpr long kSysPoll = 5007;
inline constexpr long kSysRtSigaction = 5013;
inline constexpr long kSysRtSigprocmask = 5014;
inline constexpr long kSysWrite = 5001;
inline constexpr long kSysWritev = 5019;
inline constexpr long kSysExitGroup = 5205;
inline constexpr long kSysPpoll = 5261;

inline constexpr unsigned long kStackAlignment = 16;

}  // namespace rt::internal::arch

#define RT_MIPS_LOAD "ld"
#define RT_MIPS_STORE "sd"
#define RT_MIPS_ADDU "daddu"
#define RT_MIPS_ADDIU "daddiu"
#define RT_MIPS_DATA ".dword"
#define RT_MIPS_WORD "8"
// n64 callers reserve nothing for their callees' arguments.
#define RT_MIPS_ARGUMENT_AREA "  nop\n"

#include "runtime/arch/mips.hpp"

#endif  // RUNTIME_ARCH_MIPS_N64_HPP_
