// SPDX-License-Identifier: MIT
#include "tests/run_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/harness_failure.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

// Reports a call of the harness itself that fails.
void Check(bool ok, const char* what) {
  if (!ok) HarnessFailure(std::string(what) + ": " + std::strerror(errno));
}

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~UniqueFd() { Reset(); }

  int get() const { return fd_; }
  void Reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  UniqueFd read;
  UniqueFd write;
};

// Both ends close on exec: the program sees only the ends given to it.
Pipe MakePipe(int flags = 0) {
  int fds[2] = {-1, -1};
  Check(pipe2(fds, O_CLOEXEC | flags) == 0, "pipe2");
  return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

UniqueFd MakeTemporaryFile() {
  const char* directory = std::getenv("TMPDIR");
  std::string path = std::string(directory != nullptr ? directory : "/tmp") +
                     "/run_program_XXXXXX";
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  Check(fd >= 0, "mkostemp");
  unlink(path.c_str());
  return UniqueFd(fd);
}

// Reads `fd` to its end, one read at a time; returns the number of reads
// that brought data, which in packet mode is the number of writes.
int ReadToEnd(int fd, std::string& into) {
  int reads = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    Check(n >= 0, "read");
    if (n <= 0) return reads;
    into.append(buffer, static_cast<std::size_t>(n));
    ++reads;
  }
}

std::string ReadFileFromStart(int fd) {
  std::string contents;
  Check(lseek(fd, 0, SEEK_SET) == 0, "lseek");
  ReadToEnd(fd, contents);
  return contents;
}

// Writes single bytes into a non-blocking pipe until it is full; returns how
// many it took. In packet mode each byte is a packet of its own.
int FillPipe(int fd) {
  int bytes = 0;
  while (write(fd, "f", 1) == 1) ++bytes;
  Check(errno == EAGAIN, "filling the pipe");
  return bytes;
}

void SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  Check(flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0, "fcntl");
}

// A pipe whose writing end is non-blocking and already full, so that a
// program given it must wait until the reader drains it.
struct FullPipe {
  Pipe pipe;
  int earlier_bytes;
};

FullPipe MakeFullPipe(int flags) {
  Pipe pipe = MakePipe(flags);
  SetNonBlocking(pipe.write.get());
  const int earlier_bytes = FillPipe(pipe.write.get());
  return {std::move(pipe), earlier_bytes};
}

// What /proc tells of one process.
struct ProcessState {
  char state = '?';      // 'R' running, 'S' asleep, 'Z' ended, ...
  long cpu_ticks = 0;    // User and system time so far, all threads.
  bool polling = false;  // Asleep in poll or ppoll.
};

ProcessState ReadProcess(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  ProcessState process;
  std::string stat;
  std::getline(std::ifstream(proc + "/stat"), stat);
  // After the name in parentheses: state, then 10 fields, utime, stime.
  const auto name_end = stat.rfind(") ");
  if (name_end == std::string::npos) return process;
  std::istringstream fields(stat.substr(name_end + 2));
  std::string skipped;
  long user = 0;
  long system = 0;
  fields >> process.state;
  for (int i = 0; i < 10; ++i) fields >> skipped;
  fields >> user >> system;
  process.cpu_ticks = user + system;
  // The kernel function that it sleeps in; poll and ppoll share theirs, so
  // this holds for a program run natively or under an emulator alike.
  std::string channel;
  std::getline(std::ifstream(proc + "/wchan"), channel);
  process.polling = channel.find("poll") != std::string::npos;
  return process;
}

// Kills the program `pid` and whatever it started that is still in its
// process group (Spawn gives each program one of its own), so that a child
// left holding its standard output ends with it. The program is not reaped
// before it is killed, so that its id is still the group's.
void KillGroup(pid_t pid) { kill(-pid, SIGKILL); }

// Whether a program that has neither ended nor begun to wait in poll has
// used a fifth of a second of CPU, some twenty times what a start under an
// emulator takes: it spins, where it should wait.
bool Spins(const ProcessState& process) {
  return !process.polling && process.state != 'Z' &&
         5 * process.cpu_ticks > sysconf(_SC_CLK_TCK);
}

// Waits until `pid` sleeps in poll, where a program waits for a full
// non-blocking standard output, or has ended (or been ended by its
// deadline). A program that spins instead fails.
bool WaitUntilWaiting(pid_t pid) {
  for (ProcessState process = ReadProcess(pid);
       !process.polling && process.state != 'Z'; process = ReadProcess(pid)) {
    if (Spins(process)) {
      HarnessFailure("program " + std::to_string(pid) +
                     " spins: " + std::to_string(process.cpu_ticks) +
                     " ticks of CPU and no wait");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Checks that those of `pids` that have not ended sleep, and gain almost
// no CPU time, over 30 clock ticks. The kernel charges CPU time by the
// tick, to whatever runs at each, so that on a loaded machine an emulator
// whose program sleeps can be charged a tick or two of its own threads; a
// program that spins is charged a share of every tick.
void ExpectAsleep(const std::vector<pid_t>& pids) {
  constexpr long kWindowTicks = 30;
  constexpr long kMostTicksAsleep = kWindowTicks / 10;
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  std::vector<ProcessState> before;
  before.reserve(pids.size());
  for (const pid_t pid : pids) before.push_back(ReadProcess(pid));
  std::this_thread::sleep_for(
      std::chrono::milliseconds(1000 * kWindowTicks / ticks_per_second));
  for (std::size_t i = 0; i < pids.size(); ++i) {
    if (before[i].state == 'Z') continue;
    const ProcessState after = ReadProcess(pids[i]);
    const std::string program = "program " + std::to_string(pids[i]);
    if (after.state != 'S') {
      HarnessFailure(program + " is in state " + after.state +
                     ", not S, while it waits");
    }
    const long ticks = after.cpu_ticks - before[i].cpu_ticks;
    if (ticks > kMostTicksAsleep) {
      HarnessFailure(program + " used " + std::to_string(ticks) + " of " +
                     std::to_string(kWindowTicks) +
                     " clock ticks of CPU time while it waits");
    }
  }
}

// Waits until each of `pids` waits for its standard output or has ended,
// and checks that the waiting ones sleep. At the first that spins, every
// one is killed: the test has failed, and a crowd of spinning programs on
// a loaded machine would otherwise hold it until its deadline.
void WaitUntilEachWaits(const std::vector<pid_t>& pids) {
  for (const pid_t pid : pids) {
    if (!WaitUntilWaiting(pid)) {
      for (const pid_t each : pids) KillGroup(each);
      return;
    }
  }
  ExpectAsleep(pids);
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  // Not const: execve takes the arguments as char*.
  // cppcheck-suppress constVariableReference
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The descriptor that becomes the program's standard output, and what the
// harness keeps to read it back.
struct StdoutEnds {
  UniqueFd program_end;  // Unset: the program's descriptor 1 is closed.
  UniqueFd reader;       // A pipe's reading end, or the regular file.
  int earlier_packets = 0;
};

StdoutEnds MakeStdout(Stdout kind) {
  StdoutEnds ends;
  switch (kind) {
    case Stdout::kRegularFile:
      ends.reader = MakeTemporaryFile();
      if (ends.reader.get() >= 0) {
        ends.program_end = UniqueFd(dup(ends.reader.get()));
      }
      break;
    case Stdout::kPacketPipe: {
      Pipe pipe = MakePipe(O_DIRECT);
      ends.reader = std::move(pipe.read);
      ends.program_end = std::move(pipe.write);
      break;
    }
    case Stdout::kClosed:
      break;
    case Stdout::kDevFull:
      ends.program_end = UniqueFd(open("/dev/full", O_WRONLY | O_CLOEXEC));
      Check(ends.program_end.get() >= 0, "open /dev/full");
      break;
    case Stdout::kBrokenPipe: {
      Pipe pipe = MakePipe();
      ends.program_end = std::move(pipe.write);
      break;
    }
    case Stdout::kFullNonBlockingPipe: {
      FullPipe full = MakeFullPipe(O_DIRECT);
      ends.earlier_packets = full.earlier_bytes;
      ends.reader = std::move(full.pipe.read);
      ends.program_end = std::move(full.pipe.write);
      break;
    }
  }
  return ends;
}

// Sets this process's file-size limit for its lifetime, so that a program
// spawned meanwhile inherits it, and then puts the old limit back. The
// harness writes no file while one is set.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(std::optional<std::size_t> limit) {
    if (!limit) return;
    Check(getrlimit(RLIMIT_FSIZE, &saved_) == 0, "getrlimit");
    rlimit lowered = saved_;
    lowered.rlim_cur = *limit;
    Check(setrlimit(RLIMIT_FSIZE, &lowered) == 0, "setrlimit");
    active_ = true;
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  ~ScopedFileSizeLimit() {
    if (active_) Check(setrlimit(RLIMIT_FSIZE, &saved_) == 0, "setrlimit");
  }

 private:
  rlimit saved_{};
  bool active_ = false;
};

pid_t Spawn(const std::string& program, const RunOptions& options, int stdin_fd,
            int stdout_fd, int stderr_fd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdin_fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, stderr_fd, STDERR_FILENO);
  if (stdout_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  }

  // An ignored signal stays ignored across exec; a default one is reset.
  // SIGXFSZ starts at its default, whatever the harness was given, so that
  // the program must set it up itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGXFSZ);
  if (options.sigpipe == Sigpipe::kDefault) {
    sigaddset(&signals, SIGPIPE);
  } else {
    signal(SIGPIPE, SIG_IGN);
  }
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // A process group of its own, which KillGroup ends whole.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETSIGDEF |
                                            POSIX_SPAWN_SETPGROUP);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> envp = options.environment;
  std::vector<char*> argv_pointers = NullTerminated(argv);
  std::vector<char*> envp_pointers = NullTerminated(envp);

  pid_t pid = -1;
  const ScopedFileSizeLimit limit(options.file_size_limit);
  const int error = posix_spawnp(&pid, program.c_str(), &actions, &attributes,
                                 argv_pointers.data(), envp_pointers.data());
  if (error != 0) {
    HarnessFailure("posix_spawn " + program + ": " + std::strerror(error));
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  Check(waitpid(pid, &status, 0) == pid, "waitpid");
  return status;
}

// The command as a failure names it: the program and its first arguments,
// which name the program that an emulator or a tracer runs.
std::string CommandLine(const std::string& program,
                        const std::vector<std::string>& arguments) {
  constexpr std::size_t kShown = 3;
  std::string line = program;
  for (std::size_t i = 0; i < arguments.size() && i < kShown; ++i) {
    line += ' ';
    line += arguments[i].substr(0, 80);
  }
  if (arguments.size() > kShown) line += " ...";
  return line;
}

// Kills the processes it watches, and fails the test, if they have not all
// ended within their time. Until Ended they are not reaped, so that no
// other process can have taken one of their ids when it kills.
class Deadline {
 public:
  Deadline(std::vector<pid_t> pids, std::string program,
           std::chrono::seconds limit)
      : pids_(std::move(pids)),
        program_(std::move(program)),
        limit_(limit),
        watcher_([this] { Watch(); }) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { Ended(); }

  // Watches `pid` too, a process started after the others.
  void Add(pid_t pid) {
    const std::lock_guard lock(mutex_);
    pids_.push_back(pid);
    if (expired_) KillGroup(pid);
  }

  // Waits until every process has ended, without reaping any, and stops
  // watching.
  void Ended() {
    if (!watcher_.joinable()) return;
    for (const pid_t pid : pids_) {
      siginfo_t info{};
      while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) !=
                 0 &&
             errno == EINTR) {
      }
    }
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    woken_.notify_one();
    watcher_.join();
    if (expired_) {
      HarnessFailure(program_ + " did not end within " +
                     std::to_string(limit_.count()) + " s, and was killed");
    }
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    if (woken_.wait_for(lock, limit_, [this] { return ended_; })) return;
    expired_ = true;
    for (const pid_t pid : pids_) KillGroup(pid);
  }

  std::vector<pid_t> pids_;
  const std::string program_;
  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool ended_ = false;
  bool expired_ = false;
  std::thread watcher_;
};

void RecordEnd(int status, Outcome& outcome) {
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
}

// What starts a program that this build made: the program itself, or the
// emulator with the program put first among its arguments.
struct Command {
  std::string program;
  RunOptions options;
};

Command BuiltProgramCommand(const std::string& program, RunOptions options) {
  const std::string emulator = TargetEmulator();
  if (emulator.empty()) return {program, std::move(options)};
  options.arguments.insert(options.arguments.begin(), program);
  return {emulator, std::move(options)};
}

}  // namespace

const char* TargetEmulator() { return kTree.emulator; }

Outcome RunBuiltProgram(const std::string& program, RunOptions options) {
  const Command command = BuiltProgramCommand(program, std::move(options));
  return RunProgram(command.program, command.options);
}

Outcome RunProgram(const std::string& program, const RunOptions& options) {
  Pipe input = MakePipe();
  Check(write(input.write.get(), options.input.data(), options.input.size()) ==
            static_cast<ssize_t>(options.input.size()),
        "writing the program's input");
  input.write.Reset();
  Pipe errors = MakePipe();
  StdoutEnds output = MakeStdout(options.output);

  Outcome outcome;
  const pid_t pid = Spawn(program, options, input.read.get(),
                          output.program_end.get(), errors.write.get());
  output.program_end.Reset();
  errors.write.Reset();
  if (pid < 0) return outcome;
  Deadline deadline({pid}, CommandLine(program, options.arguments),
                    options.time_limit);

  if (options.output == Stdout::kFullNonBlockingPipe) {
    WaitUntilEachWaits({pid});
  }
  const bool is_pipe = options.output == Stdout::kPacketPipe ||
                       options.output == Stdout::kFullNonBlockingPipe;
  if (is_pipe) {
    const int packets = ReadToEnd(output.reader.get(), outcome.output);
    outcome.output.erase(0, static_cast<std::size_t>(output.earlier_packets));
    outcome.writes = packets - output.earlier_packets;
  }
  ReadToEnd(errors.read.get(), outcome.error_output);

  deadline.Ended();
  RecordEnd(WaitFor(pid), outcome);
  if (options.output == Stdout::kRegularFile) {
    outcome.output = ReadFileFromStart(output.reader.get());
  }
  return outcome;
}

CrowdOutcome RunAtOnce(const std::string& program, int copies) {
  Pipe input = MakePipe();
  input.write.Reset();
  Pipe errors = MakePipe();
  FullPipe full = MakeFullPipe(0);
  Pipe& output = full.pipe;

  const Command command = BuiltProgramCommand(program, {});
  const auto spawn = [&] {
    return Spawn(command.program, command.options, input.read.get(),
                 output.write.get(), errors.write.get());
  };
  // The first copy is started alone, and the others once it waits: one
  // that spins has failed the test, and fails it at once, rather than once
  // a crowd spinning beside it on a loaded machine has let it use its
  // fifth of a second of CPU.
  std::vector<pid_t> pids{spawn()};
  Deadline deadline(pids, program, kCrowdTimeLimit);
  const bool first_waits = WaitUntilWaiting(pids.front());
  if (first_waits) {
    pids.reserve(static_cast<std::size_t>(copies));
    for (int i = 1; i < copies; ++i) {
      pids.push_back(spawn());
      deadline.Add(pids.back());
    }
  } else {
    KillGroup(pids.front());
  }
  output.write.Reset();
  errors.write.Reset();
  if (first_waits) WaitUntilEachWaits(pids);

  CrowdOutcome crowd;
  ReadToEnd(output.read.get(), crowd.output);
  crowd.output.erase(0, static_cast<std::size_t>(full.earlier_bytes));
  ReadToEnd(errors.read.get(), crowd.error_output);
  deadline.Ended();
  for (const pid_t pid : pids) {
    const int status = WaitFor(pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++crowd.clean_exits;
  }
  return crowd;
}

}  // namespace tests
