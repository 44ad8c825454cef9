// SPDX-License-Identifier: MIT
// MIPS's n32 ABI (mipsn32el, mipsn32), on what the MIPS ABIs share
// (mips.hpp): n64's registers and calling convention with 32-bit longs
// and pointers, so the GOT's words are 4 bytes; its own table of numbers.
// Its unoptimised data holds R_MIPS_REL32 records, which the start
// applies.
#ifndef RUNTIME_ARCH_MIPS_N32_HPP_
#define RUNTIME_ARCH_MIPS_N32_HPP_

namespace rt::internal::arch {

inline constexpr long kSysWrite = 6001;
inline constexpr long kSysPoll = 6007;
inline constexpr long kSysRtSigaction = 6013;
inline constexpr long kSysRtSigprocmask = 6014;
inline constexpr long kSysWritev = 6019;
inline constexpr long kSysExitGroup = 6205;
inline constexpr long kSysPpoll = 6265;

inline constexpr unsigned long kStackAlignment = 16;

}  // namespace rt::internal::arch

#define RT_MIPS_LOAD "lw"
#define RT_MIPS_STORE "sw"
#define RT_MIPS_ADDU "addu"
#define RT_MIPS_ADDIU "addiu"
#define RT_MIPS_DATA ".word"
#define RT_MIPS_WORD "4"
#define RT_MIPS_ARGUMENT_AREA "  nop\n"

#include "runtime/arch/mips.hpp"

#endif  // RUNTIME_ARCH_MIPS_N32_HPP_
