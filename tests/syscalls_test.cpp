// SPDX-License-Identifier: MIT
// A run of each program is the kernel's floor: the exec, the one signal
// set-up that keeps a file-size limit from killing it, one write of the
// whole text, and the exit. Traced with strace, which the build finds, or
// by the emulator that runs a cross build's programs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

// The names of the calls in a trace, one a line: "name(...) = ..." from
// strace, "PID name(...) = ..." from the emulator's -strace.
std::vector<std::string> CallNames(const std::string& trace) {
  std::vector<std::string> names;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const std::string call = line.substr(0, line.find('('));
    names.push_back(call.substr(call.rfind(' ') + 1));
  }
  return names;
}

class SyscallsTest : public testing::TestWithParam<Program> {};

TEST_P(SyscallsTest, ARunIsExecSignalSetUpOneWriteAndExit) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  std::vector<std::string> calls = {"rt_sigaction", "writev", "exit_group"};
  std::string tracer = TargetEmulator();
  if (tracer.empty()) {
    tracer = kTree.strace;
    options.arguments = {"-qq", GetParam().path};
    calls.insert(calls.begin(), "execve");
  } else {
    // The emulator traces the program's own calls. It loads the program
    // itself, so no execve of it is among them.
    options.arguments = {"-strace", GetParam().path};
  }

  const Outcome outcome = RunProgram(tracer, options);

  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(CallNames(outcome.error_output), calls) << outcome.error_output;
}

INSTANTIATE_TEST_SUITE_P(Programs, SyscallsTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
