// SPDX-License-Identifier: MIT
// Writes where its ELF header lies, in decimal: the address at which the
// program was loaded. The code forms the address from the program counter,
// or on MIPS reads it from the GOT, which is right only once the entry has
// moved it by the load bias; so a test that asks for a load address sees
// both that it got it and that the program knows it.
#include "runtime/integers.hpp"
#include "runtime/internal/relocate.hpp"
#include "runtime/write_line.hpp"

int main() {
  const auto address = reinterpret_cast<rt::Uintptr>(__ehdr_start);
  static_cast<void>(
      rt::WriteLine("loaded at", static_cast<rt::Int64>(address)));
}
