// SPDX-License-Identifier: MIT
// The architecture layer: everything the run time knows of one CPU, chosen
// by the compiler's predefined macros. Each architecture's header has the
// same names in namespace rt::internal::arch:
//
//   Syscall1<kNumber>(a), Syscall3<kNumber>(a, b, c),
//   Syscall4<kNumber>(a, b, c, d)   the system call instruction with that
//                                   many arguments, each call with exactly
//                                   its own, and its number a constant;
//                                   -errno on failure and a "memory"
//                                   clobber, so that the buffers that the
//                                   kernel reads or writes are seen so by
//                                   both sides
//   kSysWritev, kSysPoll, kSysPpoll, kSysRtSigaction,
//   kSysRtSigprocmask, kSysExitGroup,
//   kSysWrite                       its numbers in that architecture's table
//                                   (kSysPoll is -1 where the table has none;
//                                   generic_table.hpp is the table that the
//                                   newer architectures share)
//   kSigxfsz                        the signal that a write past the
//                                   file-size limit raises
//   kEagain                         EAGAIN, which a full non-blocking
//                                   descriptor answers
//   kSigBlock                       SIG_BLOCK, how rt_sigprocmask adds
//                                   to the mask (the three from
//                                   generic_numbers.hpp, which a layer
//                                   overrides by RT_ARCH_SIGXFSZ,
//                                   RT_ARCH_EAGAIN and RT_ARCH_SIG_BLOCK)
//   kStackAlignment                 the stack's alignment at a call, as
//                                   the compiler takes it to be
//   SigAction                       the struct sigaction that rt_sigaction
//                                   reads there, whose mask's size
//                                   (signal_set.hpp) it is told
//   kRelativeRelocation, Relocation the type of a relative relocation and the
//                                   form of its record (relocation.hpp);
//                                   0 where none is applied at start
//   RT_ARCH_RAW_SYSCALL4            defined where the kernel flags a
//                                   failure beside a positive errno, with
//                                   RawSyscall4, the result register as
//                                   it stands (alpha, MIPS, powerpc)
//   RT_ARCH_SIGACTION_TAKES_RESTORER
//                                   defined where rt_sigaction takes a
//                                   restorer before the mask's size, with
//                                   Syscall5 for it (sparc64)
//   RT_ARCH_PPOLL_TIME64            defined, before generic_table.hpp is
//                                   included, where the table's ppoll is
//                                   ppoll_time64 (riscv32)
//   RT_ARCH_ENTRY_RELOCATES         defined where the entry applies the
//                                   relative relocations, in every build
//                                   (32-bit powerpc, ppc64 and hppa)
//   EntryTarget(relocation, base)   there, what the entry writes at a
//                                   record's place, the program loaded at
//                                   base: for the test program that holds
//                                   the entry's assembly to it
//   RT_ARCH_RETURN_COLUMN           the return address's column in the
//                                   unwind tables, as a string
//   RT_ARCH_START_CODE              the entry's code, which arch.hpp
//                                   places in _start; or, where the entry
//                                   needs more around it (arm, alpha,
//                                   ppc64), RT_ARCH_START_ASM, the whole
//                                   entry, its code between
//                                   RT_ENTRY_CFI_BEGIN and RT_ENTRY_CFI_END
//
// Nothing above this layer names a register, an instruction or a number of
// one architecture.
#ifndef RUNTIME_ARCH_ARCH_HPP_
#define RUNTIME_ARCH_ARCH_HPP_

#if defined(__x86_64__) && defined(__ILP32__)
#include "runtime/arch/x86_64_x32.hpp"
#elif defined(__x86_64__)
#include "runtime/arch/x86_64_lp64.hpp"
#elif defined(__aarch64__)
#include "runtime/arch/aarch64.hpp"
#elif defined(__riscv)
#include "runtime/arch/riscv.hpp"
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__) && _CALL_ELF == 2
#include "runtime/arch/ppc64le.hpp"
#elif defined(__powerpc64__) && defined(__BIG_ENDIAN__) && _CALL_ELF == 1
#include "runtime/arch/ppc64.hpp"
#elif defined(__s390__)
#include "runtime/arch/s390.hpp"
#elif defined(__mips__) && _MIPS_SIM == _ABI64
#include "runtime/arch/mips_n64.hpp"
#elif defined(__mips__) && _MIPS_SIM == _ABIN32
#include "runtime/arch/mips_n32.hpp"
#elif defined(__i386__)
#include "runtime/arch/i386.hpp"
#elif defined(__arm__) && defined(__ARM_EABI__)
#include "runtime/arch/arm.hpp"
#elif defined(__mips__) && _MIPS_SIM == _ABIO32
#include "runtime/arch/mips_o32.hpp"
#elif defined(__m68k__)
#include "runtime/arch/m68k.hpp"
#elif defined(__alpha__)
#include "runtime/arch/alpha.hpp"
#elif defined(__sparc__)
#include "runtime/arch/sparc.hpp"
#elif defined(__powerpc__) && !defined(__powerpc64__)
#include "runtime/arch/ppc32.hpp"
#elif defined(__loongarch__) && __loongarch_grlen == 64
#include "runtime/arch/loongarch64.hpp"
#elif defined(__arc__)
#include "runtime/arch/arc.hpp"
#elif defined(__hexagon__)
#include "runtime/arch/hexagon.hpp"
#elif defined(__hppa__)
#include "runtime/arch/hppa.hpp"
#elif defined(__SH4__)
#include "runtime/arch/sh4.hpp"
#else
// cppcheck-suppress preprocessorErrorDirective
#error "the run time supports Linux on the CPUs of runtime/arch/ only"
#endif
#include "runtime/arch/generic_numbers.hpp"

// The lines that a layer's entry opens and closes with: where the code has
// unwind tables, the entry's record, whose return address is undefined, as
// debuggers take the outermost frame's to be.
#if defined(__GCC_HAVE_DWARF2_CFI_ASM)
#define RT_ENTRY_CFI_BEGIN \
  "  .cfi_startproc\n"     \
  "  .cfi_undefined " RT_ARCH_RETURN_COLUMN "\n"
#define RT_ENTRY_CFI_END "  .cfi_endproc\n"
#else
#define RT_ENTRY_CFI_BEGIN ""
#define RT_ENTRY_CFI_END ""
#endif

// The entry, _start, around the layer's code, where the layer gives that
// alone (RT_ARCH_START_CODE).
#if !defined(RT_ARCH_START_ASM)
// clang-format off
#define RT_ARCH_START_ASM                                                      \
  "  .text\n"                     /* in the code */                            \
  "  .globl _start\n"             /* the entry that the link names */          \
  "  .type _start, %function\n"   /* a function, for tools */                  \
  "_start:\n"                     /* where the kernel enters */                \
  RT_ENTRY_CFI_BEGIN              /* its unwind record: the outermost frame */ \
  RT_ARCH_START_CODE              /* the layer's code */                       \
  RT_ENTRY_CFI_END                /* the record ends */                        \
  "  .size _start, . - _start\n"  /* its size, for tools */
// clang-format on
#endif

#endif  // RUNTIME_ARCH_ARCH_HPP_
