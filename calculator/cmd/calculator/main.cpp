// SPDX-License-Identifier: MIT
// calculator: writes its result on standard output.
#include <cstdint>

#include "calculator/calculator.hpp"
#include "runtime/write_line.hpp"

int main() {
  const std::int64_t result = calculator::Add(2, 2);
  static_cast<void>(rt::WriteLine(result));
}
