// SPDX-License-Identifier: MIT
// A run of each program is the kernel's floor: the exec, the one signal
// set-up that keeps a file-size limit from killing it, one write of the
// whole text from one buffer, and the exit. Traced with strace, which the build
// finds, or by the emulator that runs a cross build's programs.
#include <gtest/gtest.h>

#include <cstdlib>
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

// The writev of a trace: how many pieces it was handed, its last argument
// ("1" from strace, "0x1" from the emulator), and what it answered.
struct Writev {
  long pieces = -1;
  long answer = -1;
};

Writev WritevOf(const std::string& trace) {
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("writev(") == std::string::npos) continue;
    const std::size_t close = line.rfind(") = ");
    const std::size_t comma = line.rfind(',', close);
    if (close == std::string::npos || comma == std::string::npos) break;
    return {std::strtol(line.c_str() + comma + 1, nullptr, 0),
            std::strtol(line.c_str() + close + 4, nullptr, 0)};
  }
  return {};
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
  // One buffer, so that a file whose driver takes only plain writes gets
  // the text in one of them.
  const Writev writev = WritevOf(outcome.error_output);
  EXPECT_EQ(writev.pieces, 1) << outcome.error_output;
  EXPECT_EQ(writev.answer,
            static_cast<long>(std::string(GetParam().text).size()));
}

INSTANTIATE_TEST_SUITE_P(Programs, SyscallsTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
