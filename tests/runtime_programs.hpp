// SPDX-License-Identifier: MIT
// The run time's own test programs (tests/runtime_programs/) and the text
// each must write: what the shipped programs cannot show of the run time.
// They are built, and checked as ELF files, as the shipped ones are.
#ifndef TESTS_RUNTIME_PROGRAMS_HPP_
#define TESTS_RUNTIME_PROGRAMS_HPP_

#include "tests/programs.hpp"

namespace tests {

// The paths come from the build, as RETURNS_3_PROGRAM and so on.
inline constexpr Program kRuntimePrograms[] = {
    {"returns_3", RETURNS_3_PROGRAM, "main returns 3\n"},
    {"stack_alignment", STACK_ALIGNMENT_PROGRAM,
     "stack-aligned local modulo the alignment: 0\n"},
    {"global_after_got", GLOBAL_AFTER_GOT_PROGRAM, "global: 0\n"},
    {"memory_functions", MEMORY_FUNCTIONS_PROGRAM,
     "abcdef abcdf xxxdef <>=>\n"},
// Built only where the entry applies the relocation records.
#ifdef ENTRY_RELOCATIONS_PROGRAM
    {"entry_relocations", ENTRY_RELOCATIONS_PROGRAM,
     "places that are wrong: 0\n"},
#endif
};

}  // namespace tests

#endif  // TESTS_RUNTIME_PROGRAMS_HPP_
