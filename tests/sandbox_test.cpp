// SPDX-License-Identifier: MIT
// Each program under a sandbox's seccomp filter that refuses the calls with
// which the start keeps the file-size limit from killing it, and with a
// limit below its text: refused rt_sigaction, it blocks SIGXFSZ instead
// and ends as at any limit; refused both, the limit's signal ends it, as
// the manual pages say.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

struct Sandbox {
  const char* refused;
  // The signal that ends the program, 0 where it exits with status 0.
  int signal;
};

class SandboxTest : public testing::TestWithParam<Program> {};

TEST_P(SandboxTest, KeepsTheFileSizeLimitFromKillingItWhileACallIsLeft) {
  const std::string text = GetParam().text;
  for (const Sandbox sandbox :
       {Sandbox{"rt_sigaction", 0},
        Sandbox{"rt_sigaction,rt_sigprocmask", SIGXFSZ}}) {
    SCOPED_TRACE(std::string("refused: ") + sandbox.refused);
    RunOptions options;
    options.output = Stdout::kRegularFile;
    options.file_size_limit = text.size() / 2;
    options.arguments = {sandbox.refused, GetParam().path};

    const Outcome outcome = RunProgram(REFUSING_CALLS, options);

    EXPECT_EQ(outcome.output, text.substr(0, text.size() / 2));
    EXPECT_EQ(outcome.signal, sandbox.signal) << outcome.error_output;
    EXPECT_EQ(outcome.exit_status, sandbox.signal == 0 ? 0 : -1);
    EXPECT_EQ(outcome.error_output, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, SandboxTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
