// SPDX-License-Identifier: MIT
// The greeting. It knows how a greeting is worded, not whom it greets.
#ifndef SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_
#define SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_

#include "runtime/text.hpp"

namespace switchpkg {

// Writes "Hello " and then `name`, byte for byte and with nothing after it,
// to standard output in one write. `name` may be empty and may hold any
// bytes, format characters included. What became of the write is dropped.
void Say(rt::Text name);

}  // namespace switchpkg

#endif  // SWITCH_INTERNAL_SWITCHPKG_SWITCH_HPP_
