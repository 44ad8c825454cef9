// SPDX-License-Identifier: MIT
// vars: writes one titled value on standard output.
#include <string_view>

#include "runtime/write_formatted.hpp"

// A string_view literal carries its length, which a plain literal's
// conversion would count with strlen in an unoptimised build.
using namespace std::string_view_literals;

int main() {
  const std::string_view title = "lolkek"sv;
  static_cast<void>(rt::WriteFormatted("Title: %s\n", title));
}
