// SPDX-License-Identifier: MIT
// The built programs and the text each must write, for the tests that run
// or inspect them. A program joins every such test by adding one row.
#ifndef TESTS_PROGRAMS_HPP_
#define TESTS_PROGRAMS_HPP_

#include <ostream>
#include <string>

#include "tests/tested_tree.hpp"

namespace tests {

struct Program {
  const char* name;
  const char* path;
  const char* text;
};

// The paths come from the tree (tested_tree.hpp).
inline const Program kPrograms[] = {
    {"switch", ProgramPath("switch"), "Hello Zemb"},
    {"vars", ProgramPath("vars"), "Title: lolkek\n"},
    {"calculator", ProgramPath("calculator"), "4\n"},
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
