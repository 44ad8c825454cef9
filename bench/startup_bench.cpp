// SPDX-License-Identifier: MIT
// Start-up benchmark: each program against its hand-written floor (the
// least that makes the same system calls: bench/hand_floor.cpp) and
// against what a user could run instead. It reports figures and never
// fails on them.
//
//   startup_bench [--runs N] [--report FILE]
//
// Every command is started N times with posix_spawn, standard output to
// /dev/null, round by round, so that the machine's drift falls on all of them
// alike. Each round runs the commands in a new order (a fixed-seed shuffle):
// a command that always followed the same heavy one would run slower for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Subject {
  const char* name;
  const char* program;
  const char* floor;
  const char* libc;
  const char* iostream;
  const char* printf_format;
  const char* printf_operand;
};

// The paths come from the build.
const Subject kSubjects[] = {
    {"switch", SWITCH_PROGRAM, SWITCH_FLOOR, SWITCH_LIBC, SWITCH_IOSTREAM,
     "Hello %s", "Zemb"},
    {"vars", VARS_PROGRAM, VARS_FLOOR, VARS_LIBC, VARS_IOSTREAM, "Title: %s\n",
     "lolkek"},
    {"calculator", CALCULATOR_PROGRAM, CALCULATOR_FLOOR, CALCULATOR_LIBC,
     CALCULATOR_IOSTREAM, "%d\n", "4"},
};

constexpr char kPrintf[] = "/usr/bin/printf";
constexpr char kValgrind[] = VALGRIND_PATH;

struct Command {
  std::string subject;
  std::string label;
  std::vector<std::string> argv;
  bool is_floor = false;
  bool is_program = false;
};

struct Figures {
  double median_us = 0;
  double ratio_to_floor = 0;
  std::optional<long> instructions;
  long minor_faults = 0;
  long peak_rss_kib = 0;
  long size_bytes = 0;
  bool same_output_as_floor = false;
};

struct Run {
  double microseconds;
  rusage usage;
};

[[noreturn]] void Die(const std::string& what) {
  std::cerr << "startup_bench: " << what << ": " << std::strerror(errno)
            << "\n";
  std::exit(1);
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  // Not const: execve takes the arguments as char*.
  // cppcheck-suppress constVariableReference
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e6 +
         static_cast<double>(now.tv_nsec) / 1e3;
}

// Starts argv with the given standard output, standard error (-1 leaves
// the benchmark's own) and environment (nullptr: an empty one), and waits
// for it. The time runs from just before the spawn to the end of the wait.
Run SpawnAndWait(std::vector<std::string> argv, int stdout_fd, int stderr_fd,
                 char** environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
  if (stderr_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, stderr_fd, STDERR_FILENO);
  }
  std::vector<char*> args = Pointers(argv);
  char* empty[] = {nullptr};
  Run run{};
  const double start = Now();
  pid_t pid = -1;
  const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(),
                                environment != nullptr ? environment : empty);
  if (error != 0) {
    errno = error;
    Die("posix_spawn " + argv[0]);
  }
  int status = 0;
  if (wait4(pid, &status, 0, &run.usage) != pid) Die("wait4");
  run.microseconds = Now() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "startup_bench: " << argv[0] << " did not exit with 0\n";
  }
  return run;
}

// Rounds done and the time left, on standard error while the rounds run,
// when it is a terminal; nothing otherwise, so that no log holds it. The
// time left is estimated from the measured rounds alone, timed from
// Start(): the warm-up round, far slower than the others, would swell it.
class Progress {
 public:
  explicit Progress(int rounds)
      : rounds_(rounds), shown_(isatty(STDERR_FILENO) == 1) {}

  // The first measured round begins.
  void Start() { start_ = Now(); }

  void RoundDone(int done) const {
    if (!shown_ || done <= 0) return;
    const double left_s = (Now() - start_) / 1e6 * (rounds_ - done) / done;
    std::fprintf(stderr, "\rround %d of %d, %.0f s left ", done, rounds_,
                 left_s);
  }

  // Clears the line, so that the report starts on a clean one.
  void Done() const {
    if (shown_) std::fprintf(stderr, "\r\033[K");
  }

 private:
  int rounds_;
  bool shown_;
  double start_ = 0;
};

std::string ReadAll(int fd) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    all.append(buffer, static_cast<std::size_t>(n));
  }
  return all;
}

std::string OutputOf(const Command& command) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) Die("pipe2");
  SpawnAndWait(command.argv, fds[1], -1, nullptr);
  close(fds[1]);
  std::string output = ReadAll(fds[0]);
  close(fds[0]);
  return output;
}

// User-space instructions of one run, as callgrind counts them: the same
// figure on a busy machine as on an idle one.
std::optional<long> CountInstructions(const Command& command, int null_fd) {
  std::vector<std::string> argv = {kValgrind, "--tool=callgrind",
                                   "--callgrind-out-file=/dev/null"};
  argv.insert(argv.end(), command.argv.begin(), command.argv.end());
  FILE* log = std::tmpfile();
  if (log == nullptr) Die("tmpfile");
  SpawnAndWait(argv, null_fd, fileno(log), environ);
  lseek(fileno(log), 0, SEEK_SET);
  const std::string text = ReadAll(fileno(log));
  std::fclose(log);
  const std::string marker = "Collected : ";
  const auto at = text.find(marker);
  if (at == std::string::npos) return std::nullopt;
  return std::atol(text.c_str() + at + marker.size());
}

// The peak resident memory of the program itself, read at its exit stop
// before it gives up its memory. wait4's ru_maxrss cannot tell it: a
// spawned child carries its parent's high-water mark across exec.
long PeakRssKib(const Command& command) {
  std::vector<std::string> argv = command.argv;
  std::vector<char*> args = Pointers(argv);
  const pid_t pid = fork();
  if (pid < 0) Die("fork");
  if (pid == 0) {
    char* empty[] = {nullptr};
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd < 0) _exit(127);
    dup2(null_fd, STDOUT_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(args[0], args.data(), empty);
    _exit(127);
  }
  long peak = 0;
  int status = 0;
  waitpid(pid, &status, 0);  // Stopped at the exec.
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    int deliver = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
      for (std::string line; std::getline(proc, line);) {
        if (line.starts_with("VmHWM:")) peak = std::atol(line.c_str() + 6);
      }
    } else {
      deliver = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, nullptr, deliver);
  }
  return peak;
}

long FileSize(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2,
                   values.end());
  return values[values.size() / 2];
}

std::vector<Command> Commands() {
  std::vector<Command> commands;
  for (const Subject& s : kSubjects) {
    commands.push_back({s.name, "floor: by hand", {s.floor}, true});
    commands.push_back({s.name, s.name, {s.program}, false, true});
    commands.push_back({s.name, "static C, stdio", {s.libc}});
    commands.push_back({s.name,
                        "/usr/bin/printf",
                        {kPrintf, s.printf_format, s.printf_operand}});
    commands.push_back({s.name, "dynamic C++, iostreams", {s.iostream}});
  }
  return commands;
}

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  std::string model = "unknown CPU";
  while (std::getline(cpuinfo, line)) {
    if (line.starts_with("model name")) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  utsname system{};
  uname(&system);
  std::ostringstream out;
  out << model << ", " << sysconf(_SC_NPROCESSORS_ONLN) << " cores, Linux "
      << system.release;
  return out.str();
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Table(const std::vector<Command>& commands,
                  const std::vector<Figures>& figures, int runs) {
  std::ostringstream out;
  out << "Machine: " << Machine() << ".\n\nRuns: " << runs
      << " of each command, standard output to /dev/null.\n\n"
      << "| program | command | median µs | × floor | instructions | faults "
         "| RSS KiB | bytes |\n"
      << "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |\n";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Figures& f = figures[i];
    out << "| " << commands[i].subject << " | " << commands[i].label
        << (f.same_output_as_floor ? "" : " (output differs!)") << " | "
        << Fixed(f.median_us, 1) << " | " << Fixed(f.ratio_to_floor, 2) << " | "
        << (f.instructions ? std::to_string(*f.instructions) : "n/a") << " | "
        << f.minor_faults << " | " << f.peak_rss_kib << " | " << f.size_bytes
        << " |\n";
  }
  return out.str();
}

// The targets that each program is held to, met or not: within 5% of the
// floor's time, at most the architecture's factor times the floor's
// instructions (as the instructions target holds them under qemu), no
// more page faults than the floor takes, and a binary of at most one page.
constexpr double kMaxTimeRatio = 1.05;
constexpr double kInstructionFactor = INSTRUCTION_FACTOR;

// The most instructions that a program may run, given its floor's: the
// product, rounded down (the epsilon keeps 2.5 * 16 at 40).
long InstructionLimit(long floor_instructions) {
  return static_cast<long>(
      kInstructionFactor * static_cast<double>(floor_instructions) + 1e-9);
}
constexpr long kMaxSizeBytes = 4096;

std::string Targets(const std::vector<Command>& commands,
                    const std::vector<Figures>& figures) {
  std::ostringstream out;
  out << "\nTargets: time ≤ " << Fixed(kMaxTimeRatio, 2)
      << " × floor, instructions ≤ " << kInstructionFactor
      << " × floor's, faults ≤ floor's, size ≤ " << kMaxSizeBytes
      << " bytes.\n\n";
  const Figures* floor = nullptr;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (commands[i].is_floor) floor = &figures[i];
    if (!commands[i].is_program) continue;
    const Figures& f = figures[i];
    auto mark = [](bool met) { return met ? "met" : "MISSED"; };
    out << "- " << commands[i].subject << ": time "
        << mark(f.ratio_to_floor <= kMaxTimeRatio) << ", instructions "
        << mark(f.instructions && floor->instructions &&
                *f.instructions <= InstructionLimit(*floor->instructions))
        << ", faults " << mark(f.minor_faults <= floor->minor_faults)
        << ", size " << mark(f.size_bytes <= kMaxSizeBytes) << "\n";
  }
  return out.str();
}

constexpr char kUsage[] =
    "usage: startup_bench [--runs N] [--report FILE]\n"
    "       (--runs=N and --report=FILE too)\n";

struct Options {
  int runs = 2000;
  std::string report = BENCH_REPORT;
  bool help = false;
  // Why the command line was refused; empty where it was not.
  std::string refusal;
};

// The count of runs that `text` gives, or why it gives none.
struct RunsValue {
  int runs = 0;
  std::string refusal;
};

RunsValue RunsOf(const std::string& text) {
  int number = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range && !text.starts_with('-')) {
    return {0, "--runs \"" + text + "\" is too large: at most " +
                   std::to_string(std::numeric_limits<int>::max())};
  }
  if (error != std::errc() || end != text.data() + text.size() || number < 1) {
    return {0, "--runs takes a whole number from 1, not \"" + text + "\""};
  }
  return {number, ""};
}

// The options that the command line sets, or why it is not one that the
// usage line allows. An option's value is the next argument, or follows
// an '=' in its own.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc && options.refusal.empty(); ++i) {
    std::string flag = argv[i];
    std::optional<std::string> value;
    if (const std::size_t equals = flag.find('=');
        flag.starts_with("--") && equals != std::string::npos) {
      value = flag.substr(equals + 1);
      flag.resize(equals);
    }
    if (flag == "--help" && !value) {
      options.help = true;
    } else if (flag != "--runs" && flag != "--report") {
      options.refusal = "unknown option \"" + std::string(argv[i]) + "\"";
    } else if (!value && i + 1 == argc) {
      options.refusal = flag + " takes a value";
    } else if (!value) {
      value = argv[++i];
    }
    if (!options.refusal.empty() || !value) continue;
    if (flag == "--report") {
      options.report = *value;
    } else {
      const RunsValue runs = RunsOf(*value);
      options.runs = runs.runs;
      options.refusal = runs.refusal;
    }
  }
  return options;
}

// Where the report goes, opened before a single run, so that a report that
// cannot be written stops the benchmark before it starts; one that cannot
// be written in full (a full device) fails at the end.
class Report {
 public:
  explicit Report(std::string path)
      : path_(std::move(path)), file_(std::fopen(path_.c_str(), "w")) {
    if (file_ == nullptr) Fail();
  }
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  void Write(const std::string& text) {
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    if (std::fclose(file_) != 0 || !written) Fail();
  }

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void Fail() const { Die("cannot write the report to " + path_); }

  std::string path_;
  std::FILE* file_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (!options.refusal.empty()) {
    std::cerr << "startup_bench: " << options.refusal << "\n" << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  // Before a single run: a closed standard output would otherwise be the
  // descriptor that the next open takes, and the table would go there.
  if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
    Die("cannot write the table to standard output");
  }
  Report report(options.report);
  const int runs = options.runs;

  const std::vector<Command> commands = Commands();
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) Die("open /dev/null");

  std::vector<std::vector<double>> times(commands.size());
  std::vector<std::vector<long>> faults(commands.size());
  std::vector<std::size_t> order(commands.size());
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 shuffler(2026);
  Progress progress(runs);
  for (int round = -1; round < runs; ++round) {  // Round -1 warms up.
    if (round == 0) progress.Start();
    std::shuffle(order.begin(), order.end(), shuffler);
    for (const std::size_t i : order) {
      const Run run = SpawnAndWait(commands[i].argv, null_fd, -1, nullptr);
      if (round < 0) continue;
      times[i].push_back(run.microseconds);
      faults[i].push_back(run.usage.ru_minflt);
    }
    progress.RoundDone(round + 1);
  }
  progress.Done();

  std::vector<Figures> figures(commands.size());
  std::string floor_output;
  double floor_us = 1;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    Figures& f = figures[i];
    const std::string output = OutputOf(commands[i]);
    if (commands[i].is_floor) {
      floor_output = output;
      floor_us = Median(times[i]);
    }
    f.same_output_as_floor = output == floor_output;
    f.median_us = Median(times[i]);
    f.ratio_to_floor = f.median_us / floor_us;
    f.instructions = CountInstructions(commands[i], null_fd);
    f.minor_faults = Median(faults[i]);
    f.peak_rss_kib = PeakRssKib(commands[i]);
    f.size_bytes = FileSize(commands[i].argv[0]);
  }

  const std::string text =
      Table(commands, figures, runs) + Targets(commands, figures);
  report.Write(text);
  std::cout << text << "\n(written to " << report.path() << ")\n" << std::flush;
  if (!std::cout) Die("cannot write the table to standard output");
}
