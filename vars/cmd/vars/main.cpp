// SPDX-License-Identifier: MIT
// vars: writes one titled value on standard output.
#include "runtime/write_formatted.hpp"

// A string_view literal carries its length, which a plain literal's
// conversion would count with strlen in an unoptimised build.
int main() {
  const rt::Text title = "lolkek";
  static_cast<void>(rt::WriteFormatted("Title: %s\n", title));
}
