// SPDX-License-Identifier: MIT
// What the run time promises any program, shown by programs of its own
// that the shipped ones cannot show it with (tests/runtime_programs/),
// built as those are and run the same way, under the emulator too.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/run_program.hpp"

namespace tests {
namespace {

struct RuntimeProgram {
  const char* name;
  const char* path;
  const char* text;
};

void PrintTo(const RuntimeProgram& program, std::ostream* out) {
  *out << program.name;
}

// The paths come from the build.
const RuntimeProgram kRuntimePrograms[] = {
    {"Returns3", RETURNS_3_PROGRAM, "main returns 3\n"},
    {"StackAlignment", STACK_ALIGNMENT_PROGRAM,
     "16-byte aligned local modulo 16: 0\n"},
};

class RuntimeProgramTest : public testing::TestWithParam<RuntimeProgram> {};

TEST_P(RuntimeProgramTest, WritesItsTextAndEndsWithStatus0) {
  const Outcome outcome = RunBuiltProgram(GetParam().path, {});
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.error_output, "");
}

INSTANTIATE_TEST_SUITE_P(
    RuntimePrograms, RuntimeProgramTest, testing::ValuesIn(kRuntimePrograms),
    [](const testing::TestParamInfo<RuntimeProgram>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace tests
