// SPDX-License-Identifier: MIT
// Writes a zero-initialised global. Where the entry moves the GOT by the
// load bias (MIPS), the global is linked right after the GOT
// (global_after_got.ld), so that a fix-up that ran one word too far would
// add the bias to it, and the program would write that instead of 0; a
// test checks it is there. The global is then stored to, through the
// address that the GOT gives: a fix-up that got the data's address wrong
// may still read a 0 where it points, but cannot write there. Volatile,
// so that neither its read nor its store is folded away.
#include "runtime/write_line.hpp"

namespace {
[[gnu::section(".after_got")]] volatile long global;
}  // namespace

int main() {
  const long value = global;
  global = value;
  static_cast<void>(rt::WriteLine("global:", value));
}
