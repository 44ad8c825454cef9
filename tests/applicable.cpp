// SPDX-License-Identifier: MIT
// The test binaries' main: GoogleTest's, less the tests that do not apply
// to the tree (applicable.hpp), which are added to the negative part of
// whatever filter the command line gives.
#include "tests/applicable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {
namespace {

std::vector<std::string>& InapplicablePatterns() {
  static std::vector<std::string> patterns;
  return patterns;
}

}  // namespace

Applicability::Applicability(bool applicable, const char* pattern) {
  if (!applicable) InapplicablePatterns().emplace_back(pattern);
}

}  // namespace tests

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string filter = GTEST_FLAG_GET(filter);
  for (const std::string& pattern : tests::InapplicablePatterns()) {
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    filter += pattern;
  }
  GTEST_FLAG_SET(filter, filter);
  return RUN_ALL_TESTS();
}
