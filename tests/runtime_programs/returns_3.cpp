// SPDX-License-Identifier: MIT
// A main that returns a status other than 0, which the run time must not
// pass on: a program's status is 0 whatever main returned.
#include "runtime/write_formatted.hpp"

int main() {
  static_cast<void>(rt::WriteFormatted("main returns 3\n"));
  return 3;
}
