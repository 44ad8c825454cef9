// SPDX-License-Identifier: MIT
// Process start and end. The kernel jumps to _start (the architecture's
// entry, in runtime/arch/) with the stack holding argc, argv, the
// environment and the auxiliary vector; the programs read none of them.
// _start calls RuntimeStart, which applies the relative relocations that
// an unoptimised build may have (none in a shipped one), calls main and,
// when main returns, ends the process with exit status 0 whatever main
// returned: a program's outcome never depends on what became of its output.
//
// Nothing else runs: no static constructor or destructor, no atexit
// handler, no other relocation. A program must need none of them; a global with
// a dynamic initializer would link and never be initialized, so the ELF
// test fails any program that carries one.
#include "runtime/arch/arch.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/relocate.hpp"
#include "runtime/internal/syscall.hpp"

// The program's main, under a name that C++ lets us call: ISO C++ forbids
// calling main itself. Hidden, as it is in the same program: otherwise
// i386's code would call it as if through a library's PLT, setting up the
// GOT pointer for it first.
extern "C" [[gnu::visibility("hidden")]] int ProgramMain() asm("main");

// A write past the file-size limit raises SIGXFSZ, whose default ends the
// process; ignored, the write fails with EFBIG instead and the write loop
// stops as on any other error. One rt_sigaction with no flags, an empty
// mask and no old disposition asked for is the cheapest form: SIG_IGN runs
// no handler, so it needs no restorer. Every other signal stays as the
// process inherited it; SIGPIPE in particular still ends a writer whose
// reader has gone, as it does any command. Only the entry's assembly names
// RuntimeStart, which link-time optimisation does not read: it is kept as
// used. It is flattened, every call in it inlined, main's too: clang-19
// takes a call in a function that ends the process for a cold one and
// called main; g++ 12 inlines it unasked.
extern "C" [[gnu::used, gnu::flatten, noreturn]] void RuntimeStart() {
  namespace sys = rt::internal::sys;
  rt::internal::ApplyRelativeRelocations();
  static_cast<void>(sys::IgnoreSignal(rt::internal::arch::kSigxfsz));
  static_cast<void>(ProgramMain());
  sys::ExitGroup(0);
}

asm(RT_ARCH_START_ASM);
