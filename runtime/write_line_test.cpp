// SPDX-License-Identifier: MIT
#include "runtime/write_line.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "runtime/literal.hpp"
#include "runtime/testing/fake_kernel.hpp"

namespace rt {
namespace {

// One table row serves both forms of the call: `value` goes in as a run-time argument and as a
// template argument, and `line` is the whole text expected, line feed included.
struct IntegerCase {
  std::int64_t value;
  const char* line;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing case by its
// number.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.value; }

// Must stay constexpr, because `kIntegers[kIndices].value` is used as a template argument below.
// The smallest value has its own row since its magnitude, 9223372036854775808, does not fit in an
// int64_t.
constexpr IntegerCase kIntegers[] = {
    {0, "0\n"},
    {4, "4\n"},
    {-1, "-1\n"},
    {10, "10\n"},
    {-90, "-90\n"},
    {std::numeric_limits<std::int64_t>::max(), "9223372036854775807\n"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808\n"},
};

class IntegerLineTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerLineTest, IsItsDecimalDigitsAndALineFeedInOneWrite) {
  FakeKernel kernel;

  const WriteResult result = WriteLine(kernel, GetParam().value);

  EXPECT_EQ(kernel.written, GetParam().line);
  EXPECT_EQ(result.bytes, kernel.written.size());
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.last_fd, 1);
}

INSTANTIATE_TEST_SUITE_P(Integers, IntegerLineTest,
                         testing::ValuesIn(kIntegers));

// The same values as template arguments: each line formed when compiled,
// and handed over as one piece.
template <std::size_t... kIndices>
void ExpectEachKnownIntegerLine(std::index_sequence<kIndices...> /*cases*/) {
  // `write` is `auto` because each case passes a lambda of a different type. The kernel is made
  // anew for each case, so that text and call counts do not carry over.
  const auto expect = [](const IntegerCase& c, auto write) {
    FakeKernel kernel;
    const WriteResult result = write(kernel);
    EXPECT_EQ(kernel.written, c.line) << c.value;
    EXPECT_EQ(result.bytes, kernel.written.size()) << c.value;
    EXPECT_EQ(kernel.writev_calls, 1) << c.value;
    EXPECT_EQ(kernel.last_pieces, 1) << c.value;
  };
  (expect(
       kIntegers[kIndices],
       [](FakeKernel& k) { return WriteLine<kIntegers[kIndices].value>(k); }),
   ...);
}

TEST(WriteLine, FormsAKnownIntegerWhenCompiled) {
  // The sequence takes its length from the table, so a row added there is tested in both forms.
  ExpectEachKnownIntegerLine(std::make_index_sequence<std::size(kIntegers)>());
}

TEST(WriteLine, FormsKnownOperandsWhenCompiled) {
  FakeKernel kernel;
  static_cast<void>(WriteLine<Literal("sum"), 2, -3, Literal("a\0b")>(kernel));
  // The length is given because a plain C string would end at the embedded NUL: 3 + 1 + 1 + 1 + 2
  // + 1 + 3 + 1 = 13 bytes.
  EXPECT_EQ(kernel.written, std::string("sum 2 -3 a\0b\n", 13));
  EXPECT_EQ(kernel.last_pieces, 1);
}

// At run time, a line is formed in one buffer up to its 4,096 bytes, and
// handed over as its pieces beyond.
TEST(WriteLine, FormsALineWholeUpToTheBuffer) {
  // The line feed counts towards the limit: 4,095 + 1 = 4,096 bytes still go as one piece, while
  // 4,096 + 1 go as two, the operand and the line feed.
  for (const auto& [length, pieces] : {std::pair{4095, 1}, {4096, 2}}) {
    FakeKernel kernel;
    const std::string operand(static_cast<std::size_t>(length), 'x');
    static_cast<void>(WriteLine(kernel, operand));
    EXPECT_EQ(kernel.written, operand + "\n");
    EXPECT_EQ(kernel.last_pieces, pieces) << length;
  }
}

TEST(WriteLine, WritesAStringAsItsBytes) {
  FakeKernel kernel;
  static_cast<void>(WriteLine(kernel, std::string("a%sb\0c", 6)));
  EXPECT_EQ(kernel.written, std::string("a%sb\0c\n", 7));
}

TEST(WriteLine, PutsOneBlankBetweenOperands) {
  FakeKernel kernel;
  static_cast<void>(
      WriteLine(kernel, "sum", 2, -3, int{std::int8_t{-128}}, ""));
  // The empty last operand still has its place, so the blank after -128 stays before the line
  // feed.
  EXPECT_EQ(kernel.written, "sum 2 -3 -128 \n");
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.last_pieces, 1);
  EXPECT_EQ(kernel.empty_pieces, 0);
}

TEST(WriteLine, GoesOnAfterAPartialWrite) {
  FakeKernel kernel;
  // The first call takes only "4", so a second must write "2\n"; `bytes` is the sum of both, 1 + 2
  // = 3.
  kernel.writev_script = {FakeKernel::Take(1)};
  const WriteResult result = WriteLine(kernel, 42);
  EXPECT_EQ(kernel.written, "42\n");
  EXPECT_EQ(result.bytes, 3U);
  EXPECT_EQ(kernel.writev_calls, 2);
}

}  // namespace
}  // namespace rt
