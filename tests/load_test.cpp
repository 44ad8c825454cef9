// SPDX-License-Identifier: MIT
// Many copies of each program writing into one pipe at the same moment. A
// write of at most PIPE_BUF bytes to a pipe is atomic, and each program
// writes its whole text in one write, so the reader must get whole copies,
// never two interleaved, and none lost.
#include <gtest/gtest.h>

#include <string>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

constexpr int kCopies = 200;

class LoadTest : public testing::TestWithParam<Program> {};

TEST_P(LoadTest, EveryCopyArrivesWholeAndExitsCleanly) {
  const CrowdOutcome crowd = RunAtOnce(GetParam().path, kCopies);

  std::string expected;
  for (int i = 0; i < kCopies; ++i) expected += GetParam().text;
  EXPECT_EQ(crowd.output, expected);
  EXPECT_EQ(crowd.clean_exits, kCopies);
  EXPECT_EQ(crowd.error_output, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, LoadTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
