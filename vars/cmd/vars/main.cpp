// SPDX-License-Identifier: MIT
// vars: writes one titled value on standard output.
#include "runtime/literal.hpp"
#include "runtime/write_formatted.hpp"

// The value and the format are template arguments, so that the line is
// formed when the program is compiled and leaves whole, in one write.
int main() {
  constexpr rt::Literal title = "lolkek";
  static_cast<void>(rt::WriteFormatted<"Title: %s\n", title>());
}
