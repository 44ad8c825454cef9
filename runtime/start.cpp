// SPDX-License-Identifier: MIT
// Process start and end. The kernel jumps to _start (the architecture's
// entry, in runtime/arch/) with the stack holding argc, argv, the
// environment and the auxiliary vector; the programs read none of them.
// _start calls RuntimeStart, which runs main and ends the process
// (internal/run_main.hpp says what it does). Where the link leaves relocation
// records, the entry calls the relocating start instead (relocating_start.cpp).
//
// Nothing else runs: no static constructor or destructor, no atexit
// handler, no other relocation. A program must need none of them; a global with
// a dynamic initializer would link and never be initialized, so the ELF
// test fails any program that carries one.
#include "runtime/arch/arch.hpp"
#include "runtime/internal/run_main.hpp"

// Only the entry's assembly names RuntimeStart, which link-time
// optimisation does not read: it is kept as used. It is flattened, every
// call in it inlined, main's too: clang-19 takes a call in a function that
// ends the process for a cold one and called main; g++ 12 inlines it
// unasked.
extern "C" [[gnu::used, gnu::flatten, noreturn]] void RuntimeStart() {
  namespace sys = rt::internal::sys;
  rt::internal::DisarmFileSizeSignal();
  static_cast<void>(ProgramMain());
  sys::ExitGroup(0);
}

asm(RT_ARCH_START_ASM);
