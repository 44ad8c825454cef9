// SPDX-License-Identifier: MIT
// The run time's own test programs (tests/runtime_programs/) and the text
// each must write: what the shipped programs cannot show of the run time.
// They are built, and checked as ELF files, as the shipped ones are.
#ifndef TESTS_RUNTIME_PROGRAMS_HPP_
#define TESTS_RUNTIME_PROGRAMS_HPP_

#include <string>
#include <string_view>
#include <vector>

#include "tests/programs.hpp"
#include "tests/tested_tree.hpp"

namespace tests {

// long_line's text, longer than the buffer that forms a line whole.
inline const std::string kLongLine = std::string(4096, 'x') + "  end\n";

// Those that the tree built, from the tree (tested_tree.hpp): it builds
// entry_relocations only where the entry applies the relocation records.
inline const std::vector<Program> kRuntimePrograms = [] {
  const Program all[] = {
      {"returns_3", ProgramPath("returns_3"), "main returns 3\n"},
      {"stack_alignment", ProgramPath("stack_alignment"),
       "stack-aligned local modulo the alignment: 0\n"},
      {"global_after_got", ProgramPath("global_after_got"), "global: 0\n"},
      {"memory_functions", ProgramPath("memory_functions"),
       "abcdef abcdf xxxdef <>=>\n"},
      {"entry_relocations", ProgramPath("entry_relocations"),
       "places that are wrong: 0\n"},
      {"trap_arguments", ProgramPath("trap_arguments"), "system calls made\n"},
      {"long_line", ProgramPath("long_line"), kLongLine.c_str()},
  };
  std::vector<Program> built;
  for (const Program& program : all) {
    if (!std::string_view(program.path).empty()) built.push_back(program);
  }
  return built;
}();

}  // namespace tests

#endif  // TESTS_RUNTIME_PROGRAMS_HPP_
