// SPDX-License-Identifier: MIT
// Compiled, not run: the sums are checked while this file compiles; with
// OVERFLOWS_* defined it must fail to compile (see add_compile_time_test).
#include "calculator/calculator.hpp"

#include <cstdint>
#include <limits>

namespace calculator {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

static_assert(Add(2, 2) == 4);
static_assert(Add(0, 0) == 0);
static_assert(Add(-7, 3) == -4);
static_assert(Add(kMax, 0) == kMax);
static_assert(Add(kMax, kMin) == -1);
static_assert(Add(kMin + 1, -1) == kMin);

#if defined(OVERFLOWS_UP)
static_assert(Add(kMax, 1) != 0);
#elif defined(OVERFLOWS_DOWN)
static_assert(Add(kMin, -1) != 0);
#endif

}  // namespace
}  // namespace calculator
