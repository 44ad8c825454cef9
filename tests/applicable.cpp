// SPDX-License-Identifier: MIT
// The test binaries' main: GoogleTest's, less the tests that do not apply
// to the tree (applicable.hpp), which are added to the negative part of
// whatever filter the command line gives. A pattern that names no test of
// the binary fails it, so that a renamed test cannot run where it does
// not apply.
#include "tests/applicable.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tests {
namespace {

struct Pattern {
  std::string text;
  bool applicable;
};

std::vector<Pattern>& Patterns() {
  static std::vector<Pattern> patterns;
  return patterns;
}

// Whether `name` matches the glob `pattern`, whose '*' stands for any
// run of characters and '?' for one: each '*' takes as little as it can,
// and the last one more when what follows it does not match.
bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t at = 0;
  std::size_t in_name = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_in_name = 0;
  while (in_name < name.size()) {
    if (at < pattern.size() &&
        (pattern[at] == '?' || pattern[at] == name[in_name])) {
      ++at;
      ++in_name;
    } else if (at < pattern.size() && pattern[at] == '*') {
      star = at++;
      star_in_name = in_name;
    } else if (star != std::string_view::npos) {
      at = star + 1;
      in_name = ++star_in_name;
    } else {
      return false;
    }
  }
  while (at < pattern.size() && pattern[at] == '*') ++at;
  return at == pattern.size();
}

// Whether any test of the binary matches the glob `pattern`.
bool NamesATest(std::string_view pattern) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
    const testing::TestSuite& tests = *unit.GetTestSuite(suite);
    for (int test = 0; test < tests.total_test_count(); ++test) {
      const testing::TestInfo& info = *tests.GetTestInfo(test);
      if (Matches(pattern,
                  std::string(info.test_suite_name()) + "." + info.name())) {
        return true;
      }
    }
  }
  return false;
}

// The glob of `pattern`, as --gtest_filter reads it, that names no test
// of the binary, or "".
std::string_view GlobNamingNoTest(std::string_view pattern) {
  for (std::size_t at = 0; at <= pattern.size();) {
    const std::size_t end = std::min(pattern.find(':', at), pattern.size());
    if (!NamesATest(pattern.substr(at, end - at))) {
      return pattern.substr(at, end - at);
    }
    at = end + 1;
  }
  return "";
}

}  // namespace

Applicability::Applicability(bool applicable, const char* pattern) {
  Patterns().push_back({pattern, applicable});
}

}  // namespace tests

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string filter = GTEST_FLAG_GET(filter);
  for (const tests::Pattern& pattern : tests::Patterns()) {
    const std::string stale(tests::GlobNamingNoTest(pattern.text));
    if (!stale.empty()) {
      std::fprintf(stderr, "The applicability pattern %s names no test.\n",
                   stale.c_str());
      return 1;
    }
    if (pattern.applicable) continue;
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    filter += pattern.text;
  }
  GTEST_FLAG_SET(filter, filter);
  return RUN_ALL_TESTS();
}
