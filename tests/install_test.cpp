// SPDX-License-Identifier: MIT
// `cmake --install` into a temporary prefix: each program lands in bin/
// and still writes its text, beside its manual page and the documentation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Installs the build once for all the tests here, and removes it at the end.
class Installation : public testing::Environment {
 public:
  static const fs::path& prefix() { return prefix_; }

  void SetUp() override {
    prefix_ = fs::path(testing::TempDir()) /
              ("install_test_" + std::to_string(getpid()));
    RunOptions options;
    options.arguments = {"--install", BUILD_DIR, "--prefix", prefix_.string()};
    options.environment = {"PATH=/usr/bin:/bin"};
    options.time_limit = kToolTimeLimit;
    const Outcome outcome = RunProgram(CMAKE_COMMAND_PATH, options);
    ASSERT_EQ(outcome.exit_status, 0) << outcome.error_output;
  }

  void TearDown() override { fs::remove_all(prefix_); }

 private:
  static inline fs::path prefix_;
};

const testing::Environment* const kInstallation =
    testing::AddGlobalTestEnvironment(new Installation);

class InstalledProgramTest : public testing::TestWithParam<Program> {};

TEST_P(InstalledProgramTest, WritesItsText) {
  const Outcome outcome = RunBuiltProgram(
      (Installation::prefix() / "bin" / GetParam().name).string(), {});
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.exit_status, 0);
}

TEST_P(InstalledProgramTest, HasItsManualPage) {
  const fs::path page = Installation::prefix() / "share/man/man1" /
                        (std::string(GetParam().name) + ".1.gz");
  EXPECT_TRUE(fs::is_regular_file(page)) << page;
}

INSTANTIATE_TEST_SUITE_P(Programs, InstalledProgramTest,
                         testing::ValuesIn(kPrograms), ProgramName);

TEST(Installation, HoldsTheDocumentation) {
  const fs::path doc = Installation::prefix() / "share/doc/zembtools";
  for (const char* file :
       {"README.md", "LICENSE", "copyright", "changelog.gz"}) {
    EXPECT_TRUE(fs::is_regular_file(doc / file)) << doc / file;
  }
}

}  // namespace
}  // namespace tests
