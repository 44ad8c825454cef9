// SPDX-License-Identifier: MIT
// Tests that apply to some trees only. Each test binary is built alike
// for every tree (tests/tested_tree.hpp), so such a test is compiled
// everywhere and left out where it does not apply: its file names it
// beside a condition on the tree's facts, and the binary's main
// (applicable.cpp) leaves each named test whose condition fails out of
// what it lists and runs, as if it were not there.
//
//   const tests::Applicability kArmPort(
//       kTree.elf_machine == EM_ARM,
//       "*/ElfTest.IsTheArmPortThatTheToolchainNames/*");
#ifndef TESTS_APPLICABLE_HPP_
#define TESTS_APPLICABLE_HPP_

namespace tests {

// Made before main runs, as a constant of the test's file: leaves the
// tests whose full names match `pattern` (as --gtest_filter reads one)
// out unless `applicable`.
class Applicability {
 public:
  Applicability(bool applicable, const char* pattern);
};

}  // namespace tests

#endif  // TESTS_APPLICABLE_HPP_
