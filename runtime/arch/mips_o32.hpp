// SPDX-License-Identifier: MIT
// MIPS's o32 ABI (mipsel, mips, mipsr6el), on what both MIPS ABIs share
// (mips.hpp): 4-byte words, and the numbers of the o32 table, which starts
// at 4000.
#ifndef RUNTIME_ARCH_MIPS_O32_HPP_
#define RUNTIME_ARCH_MIPS_O32_HPP_

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4004;
inline constexpr long kSysWritev = 4146;
inline constexpr long kSysPoll = 4188;
inline constexpr long kSysRtSigaction = 4194;
inline constexpr long kSysRtSigprocmask = 4195;
inline constexpr long kSysExitGroup = 4246;
inline constexpr long kSysPpoll = 4302;

// o32 promises 8 bytes at a call.
inline constexpr unsigned long kStackAlignment = 8;

}  // namespace rt::internal::arch

#define RT_MIPS_LOAD "lw"
#define RT_MIPS_STORE "sw"
#define RT_MIPS_ADDU "addu"
#define RT_MIPS_ADDIU "addiu"
#define RT_MIPS_DATA ".word"
#define RT_MIPS_WORD "4"
// An o32 caller leaves 16 bytes below sp, where its callee may store its
// four argument registers.
#define RT_MIPS_ARGUMENT_AREA "  addiu $sp, $sp, -16\n"

#include "runtime/arch/mips.hpp"

#endif  // RUNTIME_ARCH_MIPS_O32_HPP_
