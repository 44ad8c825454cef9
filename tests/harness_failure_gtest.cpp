// SPDX-License-Identifier: MIT
// The tests' report of a harness failure: the running test fails.
#include <gtest/gtest.h>

#include "tests/harness_failure.hpp"

namespace tests {

void HarnessFailure(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace tests
