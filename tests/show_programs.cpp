// SPDX-License-Identifier: MIT
// What the `run` target runs: each program started as the tests start it
// (through the emulator in a cross build), what it wrote shown with line
// feeds made visible, and a failure that names the program when its bytes
// or its exit status are not the table's, and nothing else: a line a
// program, and a failure's own lines. Not one of CTest's tests, which
// check all this and more.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

// The table shown: the programs', unless a test of this check names a
// wrong one (tests/wrong_programs.hpp).
#if defined(SHOWN_WRONG_PROGRAMS)
#include "tests/wrong_programs.hpp"
#define SHOWN_PROGRAMS kWrongPrograms
#else
#define SHOWN_PROGRAMS kPrograms
#endif

namespace tests {
namespace {

std::string Visible(const std::string& text) {
  std::string visible;
  for (const char c : text)
    visible += c == '\n' ? std::string("\\n") : std::string(1, c);
  return visible;
}

class ShownProgram : public testing::TestWithParam<Program> {};

TEST_P(ShownProgram, WritesItsTextAndExitsWith0) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  const Outcome outcome = RunBuiltProgram(GetParam().path, options);

  std::cout << GetParam().name << " wrote \"" << Visible(outcome.output)
            << "\" (" << outcome.output.size() << " bytes) and exited with "
            << outcome.exit_status << "\n";
  EXPECT_EQ(outcome.output, GetParam().text)
      << GetParam().name << " wrote other bytes than its own";
  EXPECT_EQ(outcome.exit_status, 0)
      << GetParam().name << " did not exit with status 0";
}

INSTANTIATE_TEST_SUITE_P(Programs, ShownProgram,
                         testing::ValuesIn(SHOWN_PROGRAMS), ProgramName);

// Prints a failure where it happens, and nothing of the tests' progress.
class FailuresOnly : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::cout << result.file_name() << ":" << result.line_number()
              << ": Failure\n"
              << result.message() << "\n";
  }
};

}  // namespace
}  // namespace tests

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners =
      testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new tests::FailuresOnly);
  return RUN_ALL_TESTS();
}
