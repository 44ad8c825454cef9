// SPDX-License-Identifier: MIT
#include "runtime/format_string.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/text.hpp"

namespace rt {
namespace {

using Views = std::vector<std::string_view>;

// Each call must spell out kOperands, since it cannot be deduced from a string literal that still
// has to convert to FormatString.
template <std::size_t kOperands>
Views LiteralsOf(const FormatString<kOperands>& format) {
  Views literals;
  for (const Text literal : format.literals()) {
    literals.emplace_back(literal.data(), literal.size());
  }
  return literals;
}

TEST(FormatString, SplitsTheLiteralTextAroundEachPercentS) {
  EXPECT_EQ(LiteralsOf<0>("plain text"), Views({"plain text"}));
  EXPECT_EQ(LiteralsOf<0>(""), Views({""}));
  EXPECT_EQ(LiteralsOf<1>("Hello %s"), Views({"Hello ", ""}));
  EXPECT_EQ(LiteralsOf<1>("Title: %s\n"), Views({"Title: ", "\n"}));
  EXPECT_EQ(LiteralsOf<1>("%s"), Views({"", ""}));
  // The second % is at index 2, where the next literal already starts, so the middle one is empty.
  EXPECT_EQ(LiteralsOf<2>("%s%s"), Views({"", "", ""}));
  EXPECT_EQ(LiteralsOf<2>("a%sb%sc"), Views({"a", "b", "c"}));
  // Only the s at index 2 belongs to the directive; the last literal starts at 3.
  EXPECT_EQ(LiteralsOf<1>("s%ss"), Views({"s", "s"}));
}

}  // namespace
}  // namespace rt
