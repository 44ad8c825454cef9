// SPDX-License-Identifier: MIT
#include "runtime/write_formatted.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <string_view>

#include "runtime/literal.hpp"
#include "runtime/testing/fake_kernel.hpp"

namespace rt {
namespace {

struct OperandCase {
  const char* name;
  std::string operand;
  // The pieces that the one writev is handed: the text whole, formed in one
  // buffer, up to 4,096 bytes, and its pieces beyond.
  int pieces;
};

void PrintTo(const OperandCase& c, std::ostream* out) { *out << c.name; }

const OperandCase kOperands[] = {
    {"Plain", "Zemb", 1},
    {"Empty", "", 1},
    {"PercentD", "%d", 1},
    {"PercentS", "%s%s", 1},
    {"LonePercent", "100%", 1},
    {"NulInside", std::string("a\0b", 3), 1},
    {"LineFeed", "\n", 1},
    {"FillingTheBuffer", std::string(4096 - 6, 'z'), 1},
    {"OneByteMoreThanTheBuffer", std::string(4096 - 5, 'z'), 2},
    {"OneMebibyteAndMore", std::string((1 << 20) + 3, 'z'), 2},
};

class FormattedOperandTest : public testing::TestWithParam<OperandCase> {};

// The operand's bytes take the place of %s exactly as they are, whatever
// they hold, in one write of the non-empty pieces only (the literal after
// %s is empty here, and so is one operand), or of the whole.
TEST_P(FormattedOperandTest, IsWrittenUnchangedInOneWrite) {
  const std::string& operand = GetParam().operand;
  FakeKernel kernel;

  const WriteResult result = WriteFormatted(kernel, "Hello %s", operand);

  const std::string expected = "Hello " + operand;
  EXPECT_EQ(kernel.written, expected);
  EXPECT_EQ(result.bytes, expected.size());
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.last_pieces, GetParam().pieces);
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

// A text longer than the buffer that a text formed at run time fills.
constexpr auto kLongName = [] {
  Literal<5000> name;
  for (char& byte : name.bytes) byte = 'z';
  name.bytes[5000] = '\0';
  return name;
}();

struct KnownCase {
  const char* name;
  WriteResult (*write)(FakeKernel& kernel);
  std::string written;
};

void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.name; }

const KnownCase kKnownTexts[] = {
    {"TitledValue",
     [](FakeKernel& k) { return WriteFormatted<"Title: %s\n", "lolkek">(k); },
     "Title: lolkek\n"},
    {"NoOperand", [](FakeKernel& k) { return WriteFormatted<"none">(k); },
     "none"},
    {"FormatCharactersInAnOperand",
     [](FakeKernel& k) { return WriteFormatted<"<%s|%s>", "%s", "%d">(k); },
     "<%s|%d>"},
    {"NulInside",
     [](FakeKernel& k) { return WriteFormatted<"%s.", "a\0b">(k); },
     std::string("a\0b.", 4)},
    {"LongerThanTheBuffer",
     [](FakeKernel& k) { return WriteFormatted<"Hello %s", kLongName>(k); },
     "Hello " + std::string(5000, 'z')},
};

class KnownTextTest : public testing::TestWithParam<KnownCase> {};

// Known when compiled, a text of any length leaves whole, from one piece.
TEST_P(KnownTextTest, IsFormedWhenCompiledAndWrittenWhole) {
  FakeKernel kernel;

  const WriteResult result = GetParam().write(kernel);

  EXPECT_EQ(kernel.written, GetParam().written);
  EXPECT_EQ(result.bytes, GetParam().written.size());
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(kernel.writev_calls, 1);
  EXPECT_EQ(kernel.last_pieces, 1);
  EXPECT_EQ(kernel.last_fd, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, KnownTextTest, testing::ValuesIn(kKnownTexts),
                         [](const auto& info) { return info.param.name; });

TEST(WriteFormatted, AKnownEmptyTextMakesNoCall) {
  FakeKernel kernel;
  const WriteResult result = WriteFormatted<"%s", "">(kernel);
  EXPECT_EQ(result.bytes, 0U);
  EXPECT_EQ(kernel.writev_calls, 0);
}

TEST(WriteFormatted, GoesOnAfterAPartialWriteOfAKnownText) {
  FakeKernel kernel;
  kernel.writev_script = {FakeKernel::Take(3), FakeKernel::Fail(EINTR)};
  const WriteResult result = WriteFormatted<"Hello %s", "Zemb">(kernel);
  EXPECT_EQ(kernel.written, "Hello Zemb");
  EXPECT_EQ(result.bytes, 10U);
  EXPECT_EQ(kernel.writev_calls, 3);
}

}  // namespace
}  // namespace rt
