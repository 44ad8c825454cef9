// SPDX-License-Identifier: MIT
// A table of programs that is wrong on purpose, for the test of the `run`
// target's own check: switch with other bytes of the same length than it
// writes, a program that writes its text but exits with status 1, and one
// that a signal ends.
#ifndef TESTS_WRONG_PROGRAMS_HPP_
#define TESTS_WRONG_PROGRAMS_HPP_

#include "tests/programs.hpp"
#include "tests/tested_tree.hpp"

namespace tests {

inline const Program kWrongPrograms[] = {
    {"switch", ProgramPath("switch"), "Hello Zemc"},
    {"exits_1", ProgramPath("exits_1"), "exits with 1\n"},
    {"traps", ProgramPath("traps"), ""},
};

}  // namespace tests

#endif  // TESTS_WRONG_PROGRAMS_HPP_
