// SPDX-License-Identifier: MIT
// The quotient and remainder of an unsigned 64-bit division, a bit at a
// time: what a 32-bit target's compiler calls __udivdi3 and __umoddi3 for
// (an unoptimised build's decimal digits), where the target has no libgcc
// to give them (runtime/compiler_calls/division.cpp). It shifts by constants
// alone, as a 64-bit shift by a variable is a call of its own on such a target.
//
//   static_assert(rt::internal::Divide(17, 5).quotient == 3);
#ifndef RUNTIME_INTERNAL_DIVIDE_HPP_
#define RUNTIME_INTERNAL_DIVIDE_HPP_

#include "runtime/integers.hpp"

namespace rt::internal {

struct Division {
  Uint64 quotient;
  Uint64 remainder;
};

// The dividend's bits move into the remainder, the highest first, and the
// quotient's into the dividend's place. After k bits the remainder holds
// at most k, so that no shift of it loses one. A divisor of 0 gives a
// quotient of all ones and the dividend as the remainder, where C++ says
// nothing.
constexpr Division Divide(Uint64 dividend, Uint64 divisor) {
  Uint64 remainder = 0;
  for (int bit = 0; bit < 64; ++bit) {
    remainder = (remainder << 1) | (dividend >> 63);
    dividend <<= 1;
    if (remainder >= divisor) {
      remainder -= divisor;
      dividend |= 1;
    }
  }
  return {dividend, remainder};
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_DIVIDE_HPP_
