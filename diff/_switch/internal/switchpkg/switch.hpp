// SPDX-License-Identifier: MIT
// The greeting. It knows how a greeting is worded, not whom it greets.
#ifndef SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_
#define SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_

#include "runtime/literal.hpp"
#include "runtime/write_formatted.hpp"

namespace switchpkg {

// Writes "Hello " and then `name`, byte for byte and with nothing after it,
// to standard output in one write. `name` may be empty and may hold any
// bytes, format characters included. What became of the write is dropped.
// The name is a template argument, so that the greeting is formed when
// the program is compiled, whatever the name's length.
//
//   switchpkg::Say<"Zemb">();    // writes "Hello Zemb"
template <rt::Literal name>
void Say() {
  static_cast<void>(rt::WriteFormatted<"Hello %s", name>());
}

}  // namespace switchpkg

#endif  // SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_
