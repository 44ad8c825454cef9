// SPDX-License-Identifier: MIT
// The built programs and the text each must write, for the tests that run
// or inspect them. A program joins every such test by adding one row.
#ifndef TESTS_PROGRAMS_HPP_
#define TESTS_PROGRAMS_HPP_

#include <ostream>
#include <string>

namespace tests {

struct Program {
  const char* name;
  const char* path;
  const char* text;
};

// The paths come from the build, as SWITCH_PROGRAM and so on.
inline constexpr Program kPrograms[] = {
    {"switch", SWITCH_PROGRAM, "Hello Zemb"},
    {"vars", VARS_PROGRAM, "Title: lolkek\n"},
    {"calculator", CALCULATOR_PROGRAM, "4\n"},
};

inline void PrintTo(const Program& program, std::ostream* out) {
  *out << program.name;
}

// Names each instance of a test over a table of programs by its program:
// GoogleTest's name generator, which takes its TestParamInfo.
inline constexpr auto ProgramName = [](const auto& info) {
  return std::string(info.param.name);
};

}  // namespace tests

#endif  // TESTS_PROGRAMS_HPP_
