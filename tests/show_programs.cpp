// SPDX-License-Identifier: MIT
// What the `run` target runs: each program started as the tests start it
// (through the emulator in a cross build), what it wrote shown with line
// feeds made visible, and a failure that names the program when its bytes
// or its end are not the table's; nothing else. It needs no GoogleTest:
// `run` builds the programs and this alone.
//
//   show_programs [NAME...]   the programs named, or else every one;
//                             a name that is none of them is refused
#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tests/harness_failure.hpp"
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

bool harness_failed = false;

std::string Visible(const std::string& text) {
  std::string visible;
  for (const char c : text)
    visible += c == '\n' ? std::string("\\n") : std::string(1, c);
  return visible;
}

// How the program ended, as the line that shows it says.
std::string End(const Outcome& outcome) {
  if (outcome.signal != 0) {
    return "was killed by signal " + std::to_string(outcome.signal) + " (" +
           strsignal(outcome.signal) + ")";
  }
  return "exited with " + std::to_string(outcome.exit_status);
}

// Shows one program's run; returns whether it wrote its text and exited
// with 0.
bool Show(const Program& program) {
  harness_failed = false;
  RunOptions options;
  options.output = Stdout::kRegularFile;
  const Outcome outcome = RunBuiltProgram(program.path, options);

  std::cout << program.name << " wrote \"" << Visible(outcome.output) << "\" ("
            << outcome.output.size() << " bytes) and " << End(outcome) << "\n";
  bool right = !harness_failed;
  if (outcome.output != program.text) {
    std::cout << program.name << " should write \"" << Visible(program.text)
              << "\" (" << std::strlen(program.text) << " bytes) instead\n";
    right = false;
  }
  if (outcome.exit_status != 0) {
    std::cout << program.name << " did not exit with status 0\n";
    right = false;
  }
  return right;
}

constexpr char kUsage[] = "usage: show_programs [NAME...]\n";

bool Named(const Program& program, int argc, char** argv) {
  if (argc < 2) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == program.name) return true;
  }
  return false;
}

// The first argument that names no program, or nothing.
std::optional<std::string_view> Unknown(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (std::none_of(std::begin(SHOWN_PROGRAMS), std::end(SHOWN_PROGRAMS),
                     [&](const Program& p) { return name == p.name; })) {
      return name;
    }
  }
  return std::nullopt;
}

// The programs' names, as a sentence lists them: "a, b and c".
std::string Names() {
  std::string names;
  const std::size_t count = std::size(SHOWN_PROGRAMS);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += i + 1 == count ? " and " : ", ";
    names += SHOWN_PROGRAMS[i].name;
  }
  return names;
}

// Shows each program that the command line names; returns the exit
// status: 0 where each was right, 1 where one was not, and 2 where the
// command line names something that is no program, which shows none.
int ShowNamed(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage << "Runs the programs " << Names()
              << ", or those named, and shows what each wrote.\n";
    return 0;
  }
  if (const std::optional<std::string_view> unknown = Unknown(argc, argv)) {
    std::cerr << "show_programs: no program is named \"" << *unknown
              << "\" (the programs are " << Names() << ")\n"
              << kUsage;
    return 2;
  }
  bool all_right = true;
  for (const Program& program : SHOWN_PROGRAMS) {
    if (Named(program, argc, argv)) all_right = Show(program) && all_right;
  }
  return all_right ? 0 : 1;
}

}  // namespace

// A harness failure (a program killed at its deadline, or a step of the
// harness itself) is printed where it happens, and fails the program's
// line.
void HarnessFailure(const std::string& message) {
  std::cout << message << "\n";
  harness_failed = true;
}

}  // namespace tests

int main(int argc, char** argv) { return tests::ShowNamed(argc, argv); }
