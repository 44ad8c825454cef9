// SPDX-License-Identifier: MIT
// The calculator's arithmetic. Every operation is consteval: it runs only
// while the program is compiled, so a result is fixed in the binary and an
// overflow is a compile error rather than a wrong number at run time.
#ifndef CALCULATOR_CALCULATOR_HPP_
#define CALCULATOR_CALCULATOR_HPP_

#include "runtime/integers.hpp"

namespace calculator {

namespace overflow {
// Not constexpr on purpose: reaching it stops the compilation, and the
// compiler names it in its message.
void SumDoesNotFitInInt64();
}  // namespace overflow

// a + b, or a compile error if the sum does not fit in 64 bits.
consteval rt::Int64 Add(rt::Int64 a, rt::Int64 b) {
  rt::Int64 sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) overflow::SumDoesNotFitInInt64();
  return sum;
}

}  // namespace calculator

#endif  // CALCULATOR_CALCULATOR_HPP_
