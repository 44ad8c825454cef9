// SPDX-License-Identifier: MIT
// What each start (start.cpp, relocating_start.cpp) does once the
// program's addresses are right, in this order: DisarmFileSizeSignal, main,
// and ExitGroup(0), whatever main returned, so that a program's outcome
// never depends on what became of its output. Each start makes the three
// calls itself: clang-19 inlines only the calls written in a flattened
// function, and the plain start needs main inlined.
//
//   DisarmFileSizeSignal();
//   static_cast<void>(ProgramMain());
//   sys::ExitGroup(0);
#ifndef RUNTIME_INTERNAL_RUN_MAIN_HPP_
#define RUNTIME_INTERNAL_RUN_MAIN_HPP_

#include "runtime/arch/arch.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/syscall.hpp"

// The program's main, under a name that C++ lets us call: ISO C++ forbids
// calling main itself. Hidden, as it is in the same program: otherwise
// i386's code would call it as if through a library's PLT, setting up the
// GOT pointer for it first.
extern "C" [[gnu::visibility("hidden")]] int ProgramMain() asm("main");

namespace rt::internal {

// A write past the file-size limit raises SIGXFSZ, whose default ends the
// process; ignored, the write fails with EFBIG instead and the write loop
// stops as on any other error. One rt_sigaction with no flags and no old
// disposition asked for is the cheapest form: SIG_IGN runs no handler, so
// it needs no restorer. Where a sandbox refuses it, the signal is blocked
// instead, which leaves the write the same EFBIG. Every other signal stays
// as the process inherited it; SIGPIPE in particular still ends a writer
// whose reader has gone, as it does any command.
[[gnu::always_inline]] inline void DisarmFileSizeSignal() {
  sys::DropOrBlockSignal<arch::kSigxfsz>();
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_RUN_MAIN_HPP_
