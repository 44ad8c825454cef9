// SPDX-License-Identifier: MIT
// calculator: writes its result on standard output.
#include "calculator/calculator.hpp"
#include "runtime/integers.hpp"
#include "runtime/write_line.hpp"

// The result is a template argument, so that its line is formed when the
// program is compiled and leaves whole, in one write.
int main() {
  constexpr rt::Int64 result = calculator::Add(2, 2);
  static_cast<void>(rt::WriteLine<result>());
}
