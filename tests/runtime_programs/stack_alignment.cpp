// SPDX-License-Identifier: MIT
// Writes where a 16-byte aligned local of main lies, modulo 16. The
// compiler places it at a fixed distance from the stack pointer, on the
// calling convention's word that main is entered with the stack aligned
// (16 bytes on every architecture of the run time), so a remainder other
// than 0 is an entry that broke that word. It shows what an emulator that
// does not fault on a misaligned stack, as hardware would, lets pass.
#include <cstdint>
#include <string_view>

#include "runtime/write_line.hpp"

int main() {
  // The label's length is known when the program is compiled, so no
  // strlen is called (there is none); built from an array, the view holds
  // no stored pointer, which would need a relocation that nothing applies.
  static constexpr char kLabel[] = "16-byte aligned local modulo 16:";
  alignas(16) char local[16];
  auto address = reinterpret_cast<std::uintptr_t>(local);
  // Hides from the compiler that the remainder is 0 by construction.
  asm volatile("" : "+r"(address));
  static_cast<void>(rt::WriteLine(std::string_view(kLabel, sizeof kLabel - 1),
                                  static_cast<std::int64_t>(address % 16)));
}
