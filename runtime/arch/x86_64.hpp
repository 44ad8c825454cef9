// SPDX-License-Identifier: MIT
// What x86-64's two ABIs here, x86-64 itself and x32 (32-bit longs and
// pointers), share: SIGXFSZ, EAGAIN, the stack's alignment, the struct
// sigaction, the relocation and the entry. The including
// header gives its table's numbers and the system call instruction, which
// on x32 widens each argument.
#ifndef RUNTIME_ARCH_X86_64_HPP_
#define RUNTIME_ARCH_X86_64_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr unsigned long kStackAlignment = 16;

// The kernel's struct sigaction has a restorer, of 8-byte fields on
// x86-64 and of 4-byte ones on x32, which is what its `unsigned long` is.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 8;  // R_X86_64_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "16"

// The kernel enters with rsp at argc, aligned as the call needs it (the
// psABI promises 16 bytes at process entry; the stack-alignment test holds
// it at main). A zero rbp marks the outermost frame for debuggers.
// clang-format off
#define RT_ARCH_START_CODE                                      \
  "  xor %ebp, %ebp\n"     /* no caller's frame pointer */      \
  "  call RuntimeStart\n"  /* the start, which never returns */
// clang-format on

#endif  // RUNTIME_ARCH_X86_64_HPP_
