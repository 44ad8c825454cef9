// SPDX-License-Identifier: MIT
// i386. `int $0x80` takes the number in eax and the arguments in ebx, ecx,
// edx, esi, edi and ebp, answers in eax, and clobbers nothing else. The
// numbers are those of the i386 table.
#ifndef RUNTIME_ARCH_I386_HPP_
#define RUNTIME_ARCH_I386_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 252;
inline constexpr long kSysPpoll = 309;

// The i386 psABI as GCC and clang use it: 16 bytes at a call.
inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  long result;
  asm volatile("int $0x80" : "=a"(result) : "a"(kNumber), "b"(a) : "memory");
  return result;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  long result;
  asm volatile("int $0x80"
               : "=a"(result)
               : "a"(kNumber), "b"(a), "c"(b), "d"(c)
               : "memory");
  return result;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  long result;
  asm volatile("int $0x80"
               : "=a"(result)
               : "a"(kNumber), "b"(a), "c"(b), "d"(c), "S"(d)
               : "memory");
  return result;
}

// rt_sigaction on i386 reads the struct with a restorer (the kernel's
// headers for user space declare only the older one of sigaction).
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 8;  // R_386_RELATIVE
using Relocation = RelocationInPlace;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "8"

// The kernel enters with esp at argc, aligned as the call needs it (the
// stack-alignment test holds it at main). A zero ebp marks the outermost
// frame for debuggers.
// clang-format off
#define RT_ARCH_START_CODE                                      \
  "  xor %ebp, %ebp\n"     /* no caller's frame pointer */      \
  "  call RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_I386_HPP_
