// SPDX-License-Identifier: MIT
// What the harness (tests/run_program.hpp) does when a step of its own
// fails, or a program outlives its deadline. Each binary that links the
// harness links one definition: in a test it fails the running test
// (harness_failure_gtest.cpp); `run` defines its own, without GoogleTest.
#ifndef TESTS_HARNESS_FAILURE_HPP_
#define TESTS_HARNESS_FAILURE_HPP_

#include <string>

namespace tests {

// Reports `message`, one line that says what failed, and returns: the
// harness goes on, and the caller's outcome then says what came of it.
void HarnessFailure(const std::string& message);

}  // namespace tests

#endif  // TESTS_HARNESS_FAILURE_HPP_
