// SPDX-License-Identifier: MIT
#include "internal/switchpkg/switch.hpp"

#include <string_view>

#include "runtime/write_formatted.hpp"

namespace switchpkg {

void Say(std::string_view name) {
  // The name goes in as an operand, not the format, so "%d" stays literal.
  static_cast<void>(rt::WriteFormatted("Hello %s", name));
}

}  // namespace switchpkg
