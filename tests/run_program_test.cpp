// SPDX-License-Identifier: MIT
// The harness's deadline holds for whatever a program leaves behind: a
// child that keeps the program's standard output open would otherwise
// keep the harness reading until the child chose to end.
#include "tests/run_program.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

namespace tests {
namespace {

TEST(RunProgram, EndsWhatTheProgramLeftHoldingItsOutputAtTheDeadline) {
  RunOptions options;
  // The shell ends at once; its child holds the pipe, and would write
  // "late" two seconds after the deadline.
  options.arguments = {"-c", "(sleep 3; echo late) & echo started"};
  options.environment = {"PATH=/usr/bin:/bin"};
  options.time_limit = std::chrono::seconds(1);
  Outcome outcome;
  EXPECT_NONFATAL_FAILURE(outcome = RunProgram("/bin/sh", options),
                          "did not end within 1 s");
  EXPECT_EQ(outcome.output, "started\n");
}

}  // namespace
}  // namespace tests
