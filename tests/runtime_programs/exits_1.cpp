// SPDX-License-Identifier: MIT
// A program that ends with status 1, which no program on the run time
// does by itself: it ends the process from main, before the start can end
// it with 0. Only the test of the `run` target's own check starts it.
#include "runtime/internal/syscall.hpp"
#include "runtime/write_formatted.hpp"

int main() {
  static_cast<void>(rt::WriteFormatted("exits with %s\n", "1"));
  rt::internal::sys::ExitGroup(1);
}
