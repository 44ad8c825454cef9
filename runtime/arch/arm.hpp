// SPDX-License-Identifier: MIT
// 32-bit ARM, the EABI, as Debian's armhf (ARMv7-A, Thumb-2, hard float)
// and armel (ARMv5TE, ARM state, soft float) build it: the system call
// convention and the table are the same for both. `svc #0` takes the
// number in r7 and the arguments in r0 to r6, and answers in r0. The
// numbers are those of the arm table.
#ifndef RUNTIME_ARCH_ARM_HPP_
#define RUNTIME_ARCH_ARM_HPP_

#include "runtime/arch/relocation.hpp"
#include "runtime/arch/restorer_sigaction.hpp"

namespace rt::internal::arch {

inline constexpr long kSysWrite = 4;
inline constexpr long kSysWritev = 146;
inline constexpr long kSysPoll = 168;
inline constexpr long kSysRtSigaction = 174;
inline constexpr long kSysRtSigprocmask = 175;
inline constexpr long kSysExitGroup = 248;
inline constexpr long kSysPpoll = 336;

// The procedure call standard promises 8 bytes at a call.
inline constexpr unsigned long kStackAlignment = 8;

template <long kNumber>
long Syscall1(long a) {
  register long r7 asm("r7") = kNumber;
  register long r0 asm("r0") = a;
  asm volatile("svc #0" : "+r"(r0) : "r"(r7) : "memory");
  return r0;
}

template <long kNumber>
long Syscall3(long a, long b, long c) {
  register long r7 asm("r7") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  asm volatile("svc #0" : "+r"(r0) : "r"(r7), "r"(r1), "r"(r2) : "memory");
  return r0;
}

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  register long r7 asm("r7") = kNumber;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  register long r3 asm("r3") = d;
  asm volatile("svc #0"
               : "+r"(r0)
               : "r"(r7), "r"(r1), "r"(r2), "r"(r3)
               : "memory");
  return r0;
}

// rt_sigaction on arm reads the struct with a restorer (the kernel's
// headers for user space declare only the older one of sigaction).
using SigAction = RestorerSigAction;

// The relocation of an unoptimised build's data, which the start applies.
inline constexpr unsigned long kRelativeRelocation = 23;  // R_ARM_RELATIVE
using Relocation = RelocationInPlace;

}  // namespace rt::internal::arch

// The entry is in the instruction set that the rest of the program is
// compiled for: Thumb-2 code needs its entry marked as Thumb, so that the
// kernel starts it in that state, and its frame pointer is r7 where ARM
// code's is r11.
#if defined(__thumb__)
#define RT_ARM_INSTRUCTION_SET "  .thumb\n  .thumb_func\n"
#define RT_ARM_FRAME_POINTER "r7"
#else
#define RT_ARM_INSTRUCTION_SET "  .arm\n"
#define RT_ARM_FRAME_POINTER "r11"
#endif

// The return address's column in the unwind tables, which the entry
// marks undefined: its frame is the outermost.
#define RT_ARCH_RETURN_COLUMN "14"

// The kernel enters with sp at argc, aligned as the procedure call
// standard wants it (the stack-alignment test holds it at main). A zero frame
// pointer marks the outermost frame for debuggers; the link register needs no
// such care, as `bl` sets it.
//
// After it come the EABI's handlers of a division by zero, which libgcc's
// 64-bit division (that of an unoptimised build) names: libgcc's own call
// the C library's raise(). The programs divide by constants only, so these
// never run; each returns 0 as the quotient, as the EABI lets it.
// clang-format off
#define RT_ARCH_START_ASM                                                                    \
  "  .syntax unified\n"                         /* the one syntax for ARM and Thumb */       \
  "  .text\n"                                   /* in the code */                            \
  "  .globl _start\n"                           /* the entry that the link names */          \
  RT_ARM_INSTRUCTION_SET                        /* in the code's instruction set */          \
  "  .type _start, %function\n"                 /* a function, for tools */                  \
  "_start:\n"                                   /* the kernel enters, sp at argc */          \
  RT_ENTRY_CFI_BEGIN                            /* its unwind record: the outermost frame */ \
  "  mov " RT_ARM_FRAME_POINTER ", #0\n"        /* no caller's frame pointer */              \
  "  bl RuntimeStart\n"                         /* the start, which never returns */         \
  RT_ENTRY_CFI_END                              /* the record ends */                        \
  "  .size _start, . - _start\n"                /* its size, for tools */                    \
  "  .globl __aeabi_idiv0\n"                    /* what libgcc's division calls */           \
  "  .globl __aeabi_ldiv0\n"                    /* on a zero divisor: */                     \
  RT_ARM_INSTRUCTION_SET                                                                     \
  "  .type __aeabi_idiv0, %function\n"                                                       \
  "  .type __aeabi_ldiv0, %function\n"                                                       \
  "__aeabi_idiv0:\n"                                                                         \
  "__aeabi_ldiv0:\n"                                                                         \
  "  mov r0, #0\n"                              /* a quotient of 0 */                        \
  "  mov r1, #0\n"                              /* in either width */                        \
  "  bx lr\n"                                                                                \
  "  .size __aeabi_idiv0, . - __aeabi_idiv0\n"                                               \
  "  .size __aeabi_ldiv0, . - __aeabi_ldiv0\n"
// clang-format on

#endif  // RUNTIME_ARCH_ARM_HPP_
