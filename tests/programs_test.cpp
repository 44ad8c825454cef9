// SPDX-License-Identifier: MIT
// Every program, run as a user runs it, against every kind of standard
// output it may meet.
#include "tests/programs.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <string>

#include "tests/run_program.hpp"

namespace tests {
namespace {

class ProgramTest : public testing::TestWithParam<Program> {
 protected:
  static Outcome Run(Stdout output, Sigpipe sigpipe = Sigpipe::kDefault) {
    RunOptions options;
    options.output = output;
    options.sigpipe = sigpipe;
    return RunBuiltProgram(GetParam().path, options);
  }
};

// Ended by returning from main: status 0, and not a word on standard error.
void ExpectQuietSuccess(const Outcome& outcome) {
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.error_output, "");
}

TEST_P(ProgramTest, WritesExactlyItsTextToARegularFile) {
  const Outcome outcome = Run(Stdout::kRegularFile);
  EXPECT_EQ(outcome.output, GetParam().text);
  ExpectQuietSuccess(outcome);
}

TEST_P(ProgramTest, WritesItsTextInOneWriteOperation) {
  const Outcome outcome = Run(Stdout::kPacketPipe);
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.writes, 1);
  ExpectQuietSuccess(outcome);
}

TEST_P(ProgramTest, IgnoresArgumentsEnvironmentAndInput) {
  RunOptions options;
  options.arguments = {"--help", "-n", "%s%d%n", "", std::string(4096, 'a')};
  options.environment = {"LANG=de_DE.UTF-8", "POSIXLY_CORRECT=1",
                         "HOME=/nonexistent", "TERM=dumb",
                         "x=" + std::string(4096, 'b')};
  options.input = "input that nobody reads\n";

  const Outcome outcome = RunBuiltProgram(GetParam().path, options);

  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.writes, 1);
  ExpectQuietSuccess(outcome);
}

TEST_P(ProgramTest, EndsQuietlyWhenStandardOutputIsClosed) {
  ExpectQuietSuccess(Run(Stdout::kClosed));
}

TEST_P(ProgramTest, EndsQuietlyWhenTheDeviceIsFull) {
  ExpectQuietSuccess(Run(Stdout::kDevFull));
}

// A write past the limit fails with EFBIG rather than ending the program by
// SIGXFSZ: what fits is in the file, and the program ends as on any failed
// write.
TEST_P(ProgramTest, EndsQuietlyAtTheFileSizeLimit) {
  const std::string text = GetParam().text;
  for (const std::size_t limit : {std::size_t{0}, text.size() / 2}) {
    SCOPED_TRACE("limit of " + std::to_string(limit) + " bytes");
    RunOptions options;
    options.output = Stdout::kRegularFile;
    options.file_size_limit = limit;

    const Outcome outcome = RunBuiltProgram(GetParam().path, options);

    EXPECT_EQ(outcome.output, text.substr(0, limit));
    ExpectQuietSuccess(outcome);
  }
}

TEST_P(ProgramTest, IsEndedBySigpipeWhenTheReaderHasGone) {
  const Outcome outcome = Run(Stdout::kBrokenPipe);
  EXPECT_EQ(outcome.signal, SIGPIPE);
  EXPECT_EQ(outcome.error_output, "");
}

TEST_P(ProgramTest, EndsQuietlyWhenTheReaderHasGoneAndSigpipeIsIgnored) {
  ExpectQuietSuccess(Run(Stdout::kBrokenPipe, Sigpipe::kIgnored));
}

TEST_P(ProgramTest, WaitsForAFullNonBlockingPipeAndLosesNothing) {
  const Outcome outcome = Run(Stdout::kFullNonBlockingPipe);
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.writes, 1);
  ExpectQuietSuccess(outcome);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
