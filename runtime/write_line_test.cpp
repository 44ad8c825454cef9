// SPDX-License-Identifier: MIT
#include "runtime/write_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "runtime/testing/fake_kernel.hpp"

namespace rt {
namespace {

struct IntegerCase {
  std::int64_t value;
  const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its value rather
// than the struct's raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.value; }

// Zero must still give one digit, and 10 and -90 must keep their trailing zero. The minimum has no
// positive counterpart in 64 bits, so negating it as a signed value would overflow.
const IntegerCase kIntegers[] = {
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

TEST(WriteLine, WritesAStringAsItsBytes) {
  FakeKernel kernel;
  // The length 6 keeps the NUL and the 'c' after it, where a string built from the bare literal
  // would end at 'b'.
  static_cast<void>(WriteLine(kernel, std::string("a%sb\0c", 6)));
  EXPECT_EQ(kernel.written, std::string("a%sb\0c\n", 7));
}

TEST(WriteLine, PutsOneBlankBetweenOperands) {
  FakeKernel kernel;
  static_cast<void>(
      WriteLine(kernel, "sum", 2, -3, int{std::int8_t{-128}}, ""));
  // The empty last operand still has a blank before it, but its own piece, one of ten, never
  // reaches the kernel.
  EXPECT_EQ(kernel.written, "sum 2 -3 -128 \n");
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.empty_pieces, 0);
}

TEST(WriteLine, GoesOnAfterAPartialWrite) {
  FakeKernel kernel;
  // The first call takes only "4"; the second must resume at "2\n", and the result counts both: 1
  // + 2 = 3.
  kernel.writev_script = {FakeKernel::Take(1)};
  const WriteResult result = WriteLine(kernel, 42);
  EXPECT_EQ(kernel.written, "42\n");
  EXPECT_EQ(result.bytes, 3U);
  EXPECT_EQ(kernel.writev_calls, 2);
}

}  // namespace
}  // namespace rt
