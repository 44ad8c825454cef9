// SPDX-License-Identifier: MIT
#include "internal/switchpkg/switch.hpp"

#include "runtime/text.hpp"
#include "runtime/write_formatted.hpp"

namespace switchpkg {

void Say(rt::Text name) {
  // The name is an operand, not the format, so a "%d" in it is written as is.
  static_cast<void>(rt::WriteFormatted("Hello %s", name));
}

}  // namespace switchpkg
