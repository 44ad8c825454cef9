// SPDX-License-Identifier: MIT
// The start that the entry calls in RuntimeStart's stead where the link
// leaves relocation records: an unoptimised build's, or whatever a
// compiler put into the data. The linker launcher (relocating_link.cmake)
// links it into a program only then, so a program without records carries
// no relocation step, which would cost instructions with nothing to do.
// It applies the records before anything reads the data, then does what
// RuntimeStart does (internal/run_main.hpp).
#include "runtime/internal/relocate.hpp"
#include "runtime/internal/run_main.hpp"

static_assert(rt::internal::arch::kRelativeRelocation != 0,
              "built only where the architecture's start applies records");

extern "C" [[noreturn]] void RuntimeRelocatingStart() {
  namespace sys = rt::internal::sys;
  rt::internal::ApplyRelativeRelocations();
  rt::internal::DisarmFileSizeSignal();
  static_cast<void>(ProgramMain());
  sys::ExitGroup(0);
}
