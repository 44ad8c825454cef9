// A run of each program is the kernel's floor: the exec, the one signal
// set-up that keeps a file-size limit from killing it, one write of the
// whole text, and the exit. Traced with strace, from Debian's package.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

constexpr char kStrace[] = "/usr/bin/strace";

// The names of the calls in strace's trace, one a line: "name(...) = ...".
std::vector<std::string> CallNames(const std::string& trace) {
  std::vector<std::string> names;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    names.push_back(line.substr(0, line.find('(')));
  }
  return names;
}

class SyscallsTest : public testing::TestWithParam<Program> {};

TEST_P(SyscallsTest, ARunIsExecSignalSetUpOneWriteAndExit) {
  if (access(kStrace, X_OK) != 0) GTEST_SKIP() << kStrace << " is missing";
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = {"-qq", GetParam().path};

  const Outcome outcome = RunProgram(kStrace, options);

  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(CallNames(outcome.error_output),
            (std::vector<std::string>{"execve", "rt_sigaction", "writev",
                                      "exit_group"}))
      << outcome.error_output;
}

INSTANTIATE_TEST_SUITE_P(Programs, SyscallsTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
