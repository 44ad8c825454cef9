// SPDX-License-Identifier: MIT
// `cmake --install --strip` into a temporary prefix, as the README installs:
// each program lands in bin/, stripped, and still writes its text, beside
// its manual page and a user's documentation, and nothing that only a
// Debian package holds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Installs the build once for all the tests here, under a strict umask
// (077), which must change nothing in what is installed, and removes it at
// the end.
class Installation : public testing::Environment {
 public:
  static const fs::path& prefix() { return prefix_; }

  void SetUp() override {
    prefix_ = fs::path(testing::TempDir()) /
              ("install_test_" + std::to_string(getpid()));
    fs::remove_all(prefix_);
    RunOptions options;
    options.arguments = {"--install", BUILD_DIR, "--prefix", prefix_.string(),
                         "--strip"};
    options.environment = {"PATH=/usr/bin:/bin"};
    options.time_limit = kToolTimeLimit;
    const mode_t umask_before = umask(077);
    const Outcome outcome = RunProgram(CMAKE_COMMAND_PATH, options);
    umask(umask_before);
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
  if (!PROGRAMS_RUN) GTEST_SKIP() << "nothing here runs the target's programs";
  const Outcome outcome = RunBuiltProgram(
      (Installation::prefix() / "bin" / GetParam().name).string(), {});
  EXPECT_EQ(outcome.output, GetParam().text);
  EXPECT_EQ(outcome.exit_status, 0);
}

// What the table of installed sizes (docs/measurements.md) measures: no
// symbol table.
TEST_P(InstalledProgramTest, IsStripped) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = {
      "--section-headers", "--wide",
      (Installation::prefix() / "bin" / GetParam().name).string()};
  const Outcome sections = RunProgram(READELF_PATH, options);
  ASSERT_EQ(sections.exit_status, 0) << sections.error_output;
  EXPECT_NE(sections.output.find(" .text "), std::string::npos)
      << sections.output;
  EXPECT_EQ(sections.output.find(" .symtab "), std::string::npos)
      << sections.output;
}

TEST_P(InstalledProgramTest, HasItsManualPage) {
  const fs::path page = Installation::prefix() / "share/man/man1" /
                        (std::string(GetParam().name) + ".1.gz");
  EXPECT_TRUE(fs::is_regular_file(page)) << page;
}

INSTANTIATE_TEST_SUITE_P(Programs, InstalledProgramTest,
                         testing::ValuesIn(kPrograms), ProgramName);

// Every folder that the install made is 0755, every file 0644 or 0755, as
// under any umask.
TEST(Installation, IsOpenToAll) {
  constexpr auto kFolder = static_cast<fs::perms>(0755);
  constexpr auto kProgram = static_cast<fs::perms>(0755);
  constexpr auto kFile = static_cast<fs::perms>(0644);
  EXPECT_EQ(fs::status(Installation::prefix()).permissions(), kFolder);
  for (const auto& entry :
       fs::recursive_directory_iterator(Installation::prefix())) {
    const fs::perms mode = entry.status().permissions();
    if (entry.is_directory()) {
      EXPECT_EQ(mode, kFolder) << entry.path();
    } else {
      EXPECT_TRUE(mode == kFile || mode == kProgram) << entry.path();
    }
  }
}

// The licence and a short README; Debian's copyright, changelog and
// lintian overrides are the .deb's alone.
TEST(Installation, HoldsTheUsersDocumentationAndNoDebianFile) {
  const fs::path doc = Installation::prefix() / "share/doc/zembtools";
  for (const char* file : {"README", "LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(doc / file)) << doc / file;
  }
  for (const char* file : {"copyright", "changelog.gz"}) {
    EXPECT_FALSE(fs::exists(doc / file)) << doc / file;
  }
  EXPECT_FALSE(fs::exists(Installation::prefix() / "share/lintian"));
}

}  // namespace
}  // namespace tests
