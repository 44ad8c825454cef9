// SPDX-License-Identifier: MIT
// x86-64. `syscall` takes the number in rax and the arguments in rdi, rsi,
// rdx, r10, r8 and r9, answers in rax, and clobbers rcx (the return
// address) and r11 (the flags). The numbers are those of the x86-64 table.
#ifndef RUNTIME_ARCH_X86_64_HPP_
#define RUNTIME_ARCH_X86_64_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr long kSysPoll = 7;
inline constexpr long kSysRtSigaction = 13;
inline constexpr long kSysWrite = 1;
inline constexpr long kSysWritev = 20;
inline constexpr long kSysExitGroup = 231;
inline constexpr long kSysPpoll = 271;

inline constexpr int kSigxfsz = 25;
inline constexpr int kEagain = 11;

inline constexpr unsigned long kStackAlignment = 16;

template <long kNumber>
long Syscall1(long a) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a)
               : "rcx", "r11", "memory");
  return result;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a), "S"(b), "d"(c)
               : "rcx", "r11", "memory");
  return result;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r10 asm("r10") = d;
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kNumber), "D"(a), "S"(b), "d"(c), "r"(r10)
               : "rcx", "r11", "memory");
  return result;
}

// The kernel's struct sigaction on x86-64 has a restorer.
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 8;  // R_X86_64_RELATIVE
using Relocation = RelocationWithAddend;

}  // namespace rt::internal::arch

// The kernel enters with rsp at argc, aligned as the call needs it (the
// psABI promises 16 bytes at process entry; the stack-alignment test holds
// it at main). A zero rbp marks the outermost frame for debuggers.
#define RT_ARCH_START_ASM       \
  "  .text\n"                   \
  "  .globl _start\n"           \
  "  .type _start, @function\n" \
  "_start:\n"                   \
  "  xor %ebp, %ebp\n"          \
  "  call RuntimeStart\n"       \
  "  .size _start, . - _start\n"

// The hand-written floor (arch.hpp).
// clang-format off
#define RT_ARCH_FLOOR_ASM(text)             \
  "  .pushsection .text.floor, \"ax\"\n"    \
  "  .balign 4\n"                           \
  "  .globl _start\n"                       \
  "  .type _start, @function\n"             \
  "_start:\n"                               \
  "  mov $%c[signal], %%edi\n"              \
  "  lea .Lfloor_ignore(%%rip), %%rsi\n"    \
  "  xor %%edx, %%edx\n"                    \
  "  mov $%c[mask], %%r10d\n"               \
  "  mov $%c[sigaction], %%eax\n"           \
  "  syscall\n"                             \
  "  mov $1, %%edi\n"                       \
  "  lea .Lfloor_text(%%rip), %%rsi\n"      \
  "  mov $%c[length], %%edx\n"              \
  "  mov $%c[write], %%eax\n"               \
  "  syscall\n"                             \
  "  cmp %%rdx, %%rax\n"                    \
  "  jne 1f\n"                              \
  "1:\n"                                    \
  "  xor %%edi, %%edi\n"                    \
  "  mov $%c[exit], %%eax\n"                \
  "  syscall\n"                             \
  "  .balign 8\n"                           \
  ".Lfloor_ignore:\n"                       \
  "  .zero %c[handler_at]\n"                \
  "  .quad 1\n"                             \
  "  .zero %c[size] - %c[handler_at] - 8\n" \
  ".Lfloor_text:\n"                         \
  "  .ascii " text "\n"                     \
  "  .size _start, . - _start\n"            \
  "  .popsection\n"
// clang-format on

#endif  // RUNTIME_ARCH_X86_64_HPP_
