// SPDX-License-Identifier: MIT
// What the tests know of the tree whose programs they test
// (tests/tested_tree.cmake): its target's facts, its tools and where it
// put each program. Linked into each test binary from a file that the
// tree generates (tests/harness.cmake), so that the tests themselves are
// compiled alike for every tree, and a cross tree's build of them is one
// that the compiler cache (where ccache is installed) has seen already.
#ifndef TESTS_TESTED_TREE_HPP_
#define TESTS_TESTED_TREE_HPP_

#include <string_view>

namespace tests {

struct TestedTree {
  // What starts the target's programs: "" where they run as they are.
  const char* emulator;
  // The name of a cross build's toolchain file (cmake/toolchains/NAME.cmake),
  // the port that it builds for; "" natively.
  const char* toolchain;
  int elf_machine;
  int elf_bits;
  // Whether the tree is the shipped build type, Release.
  bool shipped;
  // Whether anything here runs the target's programs.
  bool programs_run;
  // The architecture layer's facts (runtime/arch/<family>.cmake).
  bool got_fixup;
  bool data_page_of_its_own;
  unsigned long relative_relocation;
  bool entry_relocates;
  bool entry_descriptor;
  // Whether the code has unwind tables (RUNTIME_ARCH_UNWIND_OPTIONS).
  bool unwind_tables;
  const char* syscall_instruction;
  const char* kernel_entries;
  const char* kernel_changes;
  const char* stores;
  const char* branches;
  const char* trap_padding;
  const char* number_register;
  const char* argument_registers;
  const char* stack_pointer;
  long long entry_reserves;
  // The build tree, its version, the folder of its packages, the Debian
  // architecture that they name (from dpkg; "" where it knows none, and
  // the tree makes no .deb), the one that the archive is named for (the
  // processor where Debian has none), and the release's time that they
  // carry.
  const char* tree;
  const char* version;
  const char* packages;
  const char* debian_architecture;
  const char* package_architecture;
  long long release_time;
  // The tools that the tests run, and lintian's data for the port.
  const char* cmake;
  const char* objdump;
  const char* readelf;
  // binutils' readelf, for the unwind tables.
  const char* frames_reader;
  const char* strace;
  const char* gdb;
  const char* dpkg_deb;
  const char* lintian;
  const char* lintian_data;
  const char* tar;
};

extern const TestedTree kTree;

// Where the tree put the program `name`, or "" where it built none so
// named.
const char* ProgramPath(std::string_view name);

}  // namespace tests

#endif  // TESTS_TESTED_TREE_HPP_
