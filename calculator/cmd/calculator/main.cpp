// SPDX-License-Identifier: MIT
// calculator: writes its result on standard output.
#include "calculator/calculator.hpp"
#include "runtime/integers.hpp"
#include "runtime/write_line.hpp"

int main() {
  const rt::Int64 result = calculator::Add(2, 2);
  static_cast<void>(rt::WriteLine(result));
}
