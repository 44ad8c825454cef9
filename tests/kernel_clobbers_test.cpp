// SPDX-License-Identifier: MIT
// What the kernel may change at a system call, changed at every one. On
// x86-64 the syscall instruction leaves the return address in rcx and the
// flags in r11 (Linux's arch/x86/entry/entry_64.S: "rcx  return address
// for syscall/sysret", "r11  saved rflags"), and the answer in rax; every
// other register it keeps. The kernel that runs the tests may leave rcx
// and r11 as they came back, which would hide a program that kept a value
// there across a call: so a tracer fills both with other bits at each
// call's return, and each program must still write its text and end with
// status 0. So that the write loop's other path, after a partial write,
// runs under the tracer too, each program's first writev is cut to its
// first byte: one piece of length 1 while the kernel writes, and the
// program's own count and length again once it has.
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/programs.hpp"

namespace tests {
namespace {

constexpr std::uint64_t kOtherBits = 0x5a5a5a5a5a5a5a5a;

constexpr long kWritev = 20;  // x86-64's

struct TracedRun {
  std::string output;
  int wait_status = 0;
  int calls_changed = 0;
  int writes_cut = 0;
};

// Runs `path` traced, its standard output a file, with rcx and r11 changed
// at the return of each system call, and what it wrote.
TracedRun RunWithRegistersChanged(const char* path) {
  TracedRun run;
  char name[] = "/tmp/kernel-clobbers-XXXXXX";
  const int output = mkstemp(name);
  EXPECT_GE(output, 0);
  unlink(name);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(output, STDOUT_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    kill(getpid(), SIGSTOP);
    execl(path, path, nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  bool in_call = false;
  int signal = 0;
  // Where the first writev's first piece keeps its length, and that
  // length, while the call is cut.
  long cut_length_at = 0;
  long cut_length = 0;
  unsigned long long cut_count = 0;
  bool cut = false;
  while (true) {
    ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
    signal = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      // The exec's own SIGTRAP stays with the tracer; any other signal
      // goes on to the program.
      if (WSTOPSIG(status) != SIGTRAP) signal = WSTOPSIG(status);
      continue;
    }
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, pid, nullptr, &registers);
    if (!in_call && !cut && registers.orig_rax == kWritev) {
      cut = true;
      cut_length_at = static_cast<long>(registers.rsi) + 8;
      cut_length = ptrace(PTRACE_PEEKDATA, pid, cut_length_at, nullptr);
      ptrace(PTRACE_POKEDATA, pid, cut_length_at, 1L);
      cut_count = registers.rdx;
      registers.rdx = 1;
      ptrace(PTRACE_SETREGS, pid, nullptr, &registers);
    } else if (in_call) {
      if (cut_length_at != 0) {
        ptrace(PTRACE_POKEDATA, pid, cut_length_at, cut_length);
        registers.rdx = cut_count;
        cut_length_at = 0;
        ++run.writes_cut;
      }
      registers.rcx = kOtherBits;
      registers.r11 = kOtherBits;
      ptrace(PTRACE_SETREGS, pid, nullptr, &registers);
      ++run.calls_changed;
    }
    in_call = !in_call;
  }
  run.wait_status = status;
  char buffer[256];
  for (off_t at = 0;;) {
    const ssize_t got = pread(output, buffer, sizeof buffer, at);
    if (got <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  close(output);
  return run;
}

class KernelClobbersTest : public testing::TestWithParam<Program> {};

TEST_P(KernelClobbersTest, WritesItsTextWhateverTheKernelLeavesInRcxAndR11) {
  const TracedRun run = RunWithRegistersChanged(GetParam().path);
  EXPECT_EQ(run.output, GetParam().text);
  ASSERT_TRUE(WIFEXITED(run.wait_status)) << "status " << run.wait_status;
  EXPECT_EQ(WEXITSTATUS(run.wait_status), 0);
  // The exec, rt_sigaction and the two writevs return; exit_group does
  // not.
  EXPECT_EQ(run.writes_cut, 1);
  EXPECT_EQ(run.calls_changed, 4);
}

INSTANTIATE_TEST_SUITE_P(Programs, KernelClobbersTest,
                         testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace tests
