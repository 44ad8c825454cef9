// SPDX-License-Identifier: MIT
// Writes where a local of main aligned as the stack is lies, modulo that
// alignment. The compiler places it at a fixed distance from the stack
// pointer, on the calling convention's word that main is entered with the
// stack aligned so, so a remainder other than 0 is an entry that broke that
// word. It shows what an emulator that does not fault on a misaligned
// stack, as hardware would, lets pass.
#include "runtime/arch/arch.hpp"
#include "runtime/integers.hpp"
#include "runtime/write_line.hpp"

int main() {
  constexpr auto kAlignment = rt::internal::arch::kStackAlignment;
  alignas(kAlignment) char local[kAlignment];
  auto address = reinterpret_cast<rt::Uintptr>(local);
  // Hides from the compiler that the remainder is 0 by construction.
  asm volatile("" : "+r"(address));
  static_cast<void>(
      rt::WriteLine("stack-aligned local modulo the alignment:",
                    static_cast<rt::Int64>(address % kAlignment)));
}
