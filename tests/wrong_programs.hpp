// SPDX-License-Identifier: MIT
// A table of programs that is wrong on purpose, for the test of the `run`
// target's own check: switch with other bytes of the same length than it
// writes, a program that writes its text but exits with status 1, and one
// that a signal ends.
#ifndef TESTS_WRONG_PROGRAMS_HPP_
#define TESTS_WRONG_PROGRAMS_HPP_

#include "tests/programs.hpp"

namespace tests {

inline constexpr Program kWrongPrograms[] = {
    {"switch", SWITCH_PROGRAM, "Hello Zemc"},
    {"exits_1", EXITS_1_PROGRAM, "exits with 1\n"},
    {"traps", TRAPS_PROGRAM, ""},
};

}  // namespace tests

#endif  // TESTS_WRONG_PROGRAMS_HPP_
