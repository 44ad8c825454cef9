// SPDX-License-Identifier: MIT
// What the run time promises any program, shown by programs of its own
// that the shipped ones cannot show it with (tests/runtime_programs.hpp),
// run the way the shipped ones are, under the emulator too: a main that
// returns 3 still ends with status 0, and main is entered with an aligned
// stack.
#include "tests/runtime_programs.hpp"

#include <gtest/gtest.h>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

class RuntimeProgramTest : public testing::TestWithParam<Program> {};

TEST_P(RuntimeProgramTest, WritesItsTextAndEndsWithStatus0) {
  const Outcome outcome = RunBuiltProgram(GetParam().path, {});
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.error_output, "");
}

INSTANTIATE_TEST_SUITE_P(RuntimePrograms, RuntimeProgramTest,
                         testing::ValuesIn(kRuntimePrograms), ProgramName);

}  // namespace
}  // namespace tests
