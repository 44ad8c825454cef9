// SPDX-License-Identifier: MIT
// vars: writes one titled value on standard output.
#include <string_view>

#include "runtime/write_formatted.hpp"

int main() {
  const std::string_view title = "lolkek";
  static_cast<void>(rt::WriteFormatted("Title: %s\n", title));
}
