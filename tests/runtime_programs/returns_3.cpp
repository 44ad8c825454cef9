// SPDX-License-Identifier: MIT
// A main that returns a status other than 0, which the run time must not
// pass on: a program's status is 0 whatever main returned. Its operand is a
// string literal, whose length is counted when the program is compiled.
#include "runtime/write_formatted.hpp"

int main() {
  static_cast<void>(rt::WriteFormatted("main returns %s\n", "3"));
  return 3;
}
