// SPDX-License-Identifier: MIT
// Each program under gdb, stopped at its write and run on with `finish`,
// as in the build tree and as installed (stripped): gdb must find the
// frames from the unwind tables, so that the breakpoint that `finish`
// plants lands on a return address, never in the text being written, and
// the backtrace ends at the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/scratch_directory.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

struct Debugged {
  // What gdb printed, and what the program wrote to its file.
  std::string session;
  std::string output;
  // The backtrace's frames, one a line, taken after `finish`.
  std::vector<std::string> frames;
};

// Stops `program` at its first write, finishes the frame that writes, takes
// a backtrace, past main where an unoptimised build has one of its own,
// and lets the program end.
Debugged RunPastTheWrite(const fs::path& program, const fs::path& output) {
  RunOptions options;
  options.arguments = {"-nx", "-batch"};
  for (const std::string& command :
       {std::string("set backtrace past-main on"),
        std::string("catch syscall write writev"), "run > " + output.string(),
        std::string("finish"), std::string("bt"), std::string("continue")}) {
    options.arguments.insert(options.arguments.end(), {"-ex", command});
  }
  options.arguments.push_back(program.string());
  options.environment = {"PATH=/usr/bin:/bin", "SHELL=/bin/sh"};
  options.time_limit = kToolTimeLimit;
  const Outcome outcome = RunProgram(kTree.gdb, options);
  Debugged debugged{outcome.output + outcome.error_output, "", {}};
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#")) debugged.frames.push_back(line);
  }
  std::ifstream written(output, std::ios::binary);
  debugged.output.assign(std::istreambuf_iterator<char>(written), {});
  return debugged;
}

// The address in a frame's line ("#1  0x... in _start ()"), or "" where
// gdb shows none.
std::string ReturnAddress(const std::string& frame) {
  std::istringstream words(frame);
  std::string number;
  std::string address;
  words >> number >> address;
  return address.starts_with("0x") ? address : "";
}

// Installs the build, stripped, as the README does, into `prefix`.
void InstallStripped(const fs::path& prefix) {
  RunOptions options;
  options.arguments = {"--install", kTree.tree, "--prefix", prefix.string(),
                       "--strip"};
  options.environment = {"PATH=/usr/bin:/bin"};
  options.time_limit = kToolTimeLimit;
  const Outcome outcome = RunProgram(kTree.cmake, options);
  ASSERT_EQ(outcome.exit_status, 0) << outcome.error_output;
}

class DebuggerTest : public testing::TestWithParam<Program> {};

TEST_P(DebuggerTest, FinishingTheWriteLeavesTheTextAndTheFrames) {
  const ScratchDirectory scratch("debugger_test");
  ASSERT_NO_FATAL_FAILURE(InstallStripped(scratch.path() / "installed"));
  const Debugged in_tree =
      RunPastTheWrite(GetParam().path, scratch.path() / "in_tree");
  const Debugged installed =
      RunPastTheWrite(scratch.path() / "installed" / "bin" / GetParam().name,
                      scratch.path() / "installed_output");

  for (const Debugged* run : {&in_tree, &installed}) {
    EXPECT_NE(run->session.find("Catchpoint 1 (call to syscall"),
              std::string::npos)
        << run->session;
    EXPECT_NE(run->session.find("exited normally"), std::string::npos)
        << run->session;
    EXPECT_EQ(run->output, GetParam().text) << run->session;
  }
  // The symbols name the outermost frame; stripped, the backtrace ends at
  // the same return address, where junk frames would follow it.
  ASSERT_FALSE(in_tree.frames.empty()) << in_tree.session;
  ASSERT_FALSE(installed.frames.empty()) << installed.session;
  EXPECT_NE(in_tree.frames.back().find(" _start "), std::string::npos)
      << in_tree.session;
  EXPECT_NE(ReturnAddress(in_tree.frames.back()), "") << in_tree.session;
  EXPECT_EQ(ReturnAddress(installed.frames.back()),
            ReturnAddress(in_tree.frames.back()))
      << installed.session;
}

INSTANTIATE_TEST_SUITE_P(Programs, DebuggerTest, testing::ValuesIn(kPrograms),
                         ProgramName);

}  // namespace
}  // namespace tests
