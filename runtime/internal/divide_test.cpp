// SPDX-License-Identifier: MIT
#include "runtime/internal/divide.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace rt::internal {
namespace {

static_assert(Divide(17, 5).quotient == 3 && Divide(17, 5).remainder == 2);

// Every pair of a set of values around each boundary that a bit-at-a-time
// division can get wrong: the small ones, both halves' edges, the top bit
// (where the remainder carries), and the digits' divisor, 10.
std::vector<std::uint64_t> EdgeValues() {
  std::vector<std::uint64_t> values;
  for (std::uint64_t small = 0; small <= 17; ++small) values.push_back(small);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (const int bit : {31, 32, 33, 62, 63}) {
    const std::uint64_t power = std::uint64_t{1} << bit;
    values.insert(values.end(), {power - 1, power, power + 1});
  }
  values.insert(values.end(), {kMax - 1, kMax, 9223372036854775808U / 10,
                               1234567890123456789U, 0xdeadbeefcafef00dU});
  return values;
}

TEST(Divide, GivesTheQuotientAndRemainderOfEveryPairOfEdgeValues) {
  const std::vector<std::uint64_t> values = EdgeValues();
  for (const std::uint64_t dividend : values) {
    for (const std::uint64_t divisor : values) {
      if (divisor == 0) continue;
      SCOPED_TRACE(testing::Message() << dividend << " / " << divisor);
      const Division division = Divide(dividend, divisor);
      EXPECT_EQ(division.quotient, dividend / divisor);
      EXPECT_EQ(division.remainder, dividend % divisor);
    }
  }
}

}  // namespace
}  // namespace rt::internal
