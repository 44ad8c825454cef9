// SPDX-License-Identifier: MIT
// Runs a built program the way a shell or another process would, with a
// standard output of the test's choosing, and reports what came of it.
#ifndef TESTS_RUN_PROGRAM_HPP_
#define TESTS_RUN_PROGRAM_HPP_

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tests {

enum class Stdout {
  // A regular file, read back after the program ends.
  kRegularFile,
  // A pipe in packet mode (O_DIRECT): each read returns what one write
  // sent, so the reads count the program's write operations.
  kPacketPipe,
  // Descriptor 1 closed.
  kClosed,
  // /dev/full: every write fails with ENOSPC.
  kDevFull,
  // A pipe whose reading end is closed before the program starts.
  kBrokenPipe,
  // A non-blocking packet pipe, full when the program starts. It is drained
  // only once the program waits for it, and the output is what arrives
  // after the earlier data.
  kFullNonBlockingPipe,
};

enum class Sigpipe { kDefault, kIgnored };

// How long a run of one of our programs may take before the harness kills
// it and fails the test, saying "did not end within 5 s". A hundred
// times and more what a run under qemu-user takes: room for a loaded
// machine, and a program that hangs costs a test five seconds rather than
// CTest's two minutes.
inline constexpr std::chrono::seconds kProgramTimeLimit{5};

// The same for the tools that the tests run (cmake --install, cpack,
// lintian), which take seconds of their own.
inline constexpr std::chrono::seconds kToolTimeLimit{100};

// The same for a crowd of runs started together (RunAtOnce): two hundred
// starts of an emulator on a machine of two loaded cores outlast 5 s.
inline constexpr std::chrono::seconds kCrowdTimeLimit{30};

struct RunOptions {
  Stdout output = Stdout::kPacketPipe;
  Sigpipe sigpipe = Sigpipe::kDefault;
  // Beyond argv[0], which is always the program's path.
  std::vector<std::string> arguments;
  // The whole environment, "NAME=value" each.
  std::vector<std::string> environment;
  std::string input;
  // The program's RLIMIT_FSIZE in bytes; unset, the harness's own.
  std::optional<std::size_t> file_size_limit;
  // Past this, the program is killed and the test fails.
  std::chrono::seconds time_limit = kProgramTimeLimit;
};

struct Outcome {
  std::string output;
  // How many write operations carried `output`; -1 where the kind of
  // standard output cannot tell.
  int writes = -1;
  // The exit status, or -1 when a signal ended the program.
  int exit_status = -1;
  // The signal that ended the program, or 0.
  int signal = 0;
  std::string error_output;
};

// Starts `program` (a path, or a name looked up in the default PATH) and
// waits for it, at most `options.time_limit`. Any failure of the harness
// itself, or a program that outlives its limit, fails the calling test.
Outcome RunProgram(const std::string& program, const RunOptions& options);

// The emulator that runs this build's programs, from the build: "" when the
// build targets the machine it runs on, as a native build does.
const char* TargetEmulator();

// Runs `program`, one that this build made, the way its target runs it:
// directly, or as the emulator's first argument. `options` as RunProgram's.
Outcome RunBuiltProgram(const std::string& program, RunOptions options);

struct CrowdOutcome {
  // All that the pipe's reader got, in order.
  std::string output;
  // How many copies ended by returning from main with status 0.
  int clean_exits = 0;
  // What all of them wrote to their shared standard error.
  std::string error_output;
};

// Starts `copies` runs of `program`, one that this build made (run as
// RunBuiltProgram runs it), all writing into one ordinary pipe, and
// lets them write at the same moment: the pipe is full and non-blocking
// until every copy waits for it, and is then drained at once. All of them
// together may take kCrowdTimeLimit once they are started.
CrowdOutcome RunAtOnce(const std::string& program, int copies);

}  // namespace tests

#endif  // TESTS_RUN_PROGRAM_HPP_
