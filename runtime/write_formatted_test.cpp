// SPDX-License-Identifier: MIT
#include "runtime/write_formatted.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "runtime/testing/fake_kernel.hpp"

namespace rt {
namespace {

struct OperandCase {
  const char* name;
  std::string operand;
};

void PrintTo(const OperandCase& c, std::ostream* out) { *out << c.name; }

const OperandCase kOperands[] = {
    {"Plain", "Zemb"},
    {"Empty", ""},
    {"PercentD", "%d"},
    {"PercentS", "%s%s"},
    {"LonePercent", "100%"},
    {"NulInside", std::string("a\0b", 3)},
    {"LineFeed", "\n"},
    {"OneMebibyteAndMore", std::string((1 << 20) + 3, 'z')},
};

class FormattedOperandTest : public testing::TestWithParam<OperandCase> {};

// The operand's bytes take the place of %s exactly as they are, whatever
// they hold, in one write of the non-empty pieces only (the literal after
// %s is empty here, and so is one operand).
TEST_P(FormattedOperandTest, IsWrittenUnchangedInOneWrite) {
  const std::string& operand = GetParam().operand;
  FakeKernel kernel;

  const WriteResult result = WriteFormatted(kernel, "Hello %s", operand);

  const std::string expected = "Hello " + operand;
  EXPECT_EQ(kernel.written, expected);
  EXPECT_EQ(result.bytes, expected.size());
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.empty_pieces, 0);
  EXPECT_EQ(kernel.last_fd, 1);
}

INSTANTIATE_TEST_SUITE_P(Operands, FormattedOperandTest,
                         testing::ValuesIn(kOperands),
                         [](const auto& info) { return info.param.name; });

// Formats differ in type (their operand count), so each is its own line.
TEST(WriteFormatted, CopiesTheFormatAroundEachOperand) {
  auto written = [](auto write) {
    FakeKernel kernel;
    static_cast<void>(write(kernel));
    return kernel.written;
  };
  EXPECT_EQ(written([](auto& k) { return WriteFormatted(k, "no operands"); }),
            "no operands");
  EXPECT_EQ(written([](auto& k) { return WriteFormatted(k, ""); }), "");
  EXPECT_EQ(written([](auto& k) { return WriteFormatted(k, "%s", "x"); }), "x");
  EXPECT_EQ(written([](auto& k) {
              return WriteFormatted(k, "Title: %s\n", "lolkek");
            }),
            "Title: lolkek\n");
  EXPECT_EQ(written([](auto& k) {
              return WriteFormatted(k, "<%s|%s>", std::string_view("a"), "b");
            }),
            "<a|b>");
  EXPECT_EQ(written([](auto& k) { return WriteFormatted(k, "%s%s", "", ""); }),
            "");
}

}  // namespace
}  // namespace rt
