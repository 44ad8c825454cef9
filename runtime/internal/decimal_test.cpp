// SPDX-License-Identifier: MIT
// Compiled, not run: the digits are formed while this file compiles, where
// any undefined behaviour (negating the most negative value as a signed
// one, say) is an error on every compiler and at every optimisation level.
#include "runtime/internal/decimal.hpp"

#include <cstdint>
#include <limits>

namespace rt::internal {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

static_assert(Decimal(0).view() == "0");
static_assert(Decimal(4).view() == "4");
static_assert(Decimal(-90).view() == "-90");
static_assert(Decimal(kMax).view() == "9223372036854775807");
static_assert(Decimal(kMin).view() == "-9223372036854775808");

}  // namespace
}  // namespace rt::internal
