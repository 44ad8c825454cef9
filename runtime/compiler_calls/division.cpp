// SPDX-License-Identifier: MIT
// __udivdi3 and __umoddi3, for a 32-bit target with no libgcc of its own
// (its layer lists this file): the compiler calls them for an unsigned
// 64-bit division or remainder that it does not multiply instead. Hidden,
// as each program holds its own.
#include "runtime/integers.hpp"
#include "runtime/internal/divide.hpp"

extern "C" {

[[gnu::visibility("hidden")]] rt::Uint64 __udivdi3(rt::Uint64 dividend,
                                                   rt::Uint64 divisor) {
  return rt::internal::Divide(dividend, divisor).quotient;
}

[[gnu::visibility("hidden")]] rt::Uint64 __umoddi3(rt::Uint64 dividend,
                                                   rt::Uint64 divisor) {
  return rt::internal::Divide(dividend, divisor).remainder;
}

}  // extern "C"
