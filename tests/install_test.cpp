// SPDX-License-Identifier: MIT
// `cmake --install --strip` into a temporary prefix, as the README installs:
// each program lands in bin/, stripped, and still writes its text, beside
// its manual page and a user's documentation, and nothing that only a
// Debian package holds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/applicable.hpp"
#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Runs `cmake --install` of the build into `prefix` with `arguments`
// beside it, under a strict umask (077), which must change nothing in
// what is installed.
void InstallUnderStrictUmask(const fs::path& prefix,
                             const std::vector<std::string>& arguments) {
  RunOptions options;
  options.arguments = {"--install", kTree.tree, "--prefix", prefix.string()};
  options.arguments.insert(options.arguments.end(), arguments.begin(),
                           arguments.end());
  options.environment = {"PATH=/usr/bin:/bin"};
  options.time_limit = kToolTimeLimit;
  const mode_t umask_before = umask(077);
  const Outcome outcome = RunProgram(kTree.cmake, options);
  umask(umask_before);
  ASSERT_EQ(outcome.exit_status, 0) << outcome.error_output;
}

// Installs the build once for all the tests here into a prefix of its
// own, made beforehand with the mode `made_as` where one is given, with
// `arguments` beside the prefix, and removes it at the end.
class InstallationInto : public testing::Environment {
 public:
  InstallationInto(const std::string& name, std::vector<std::string> arguments,
                   std::optional<fs::perms> made_as = std::nullopt)
      : prefix_(fs::path(testing::TempDir()) /
                (name + "_" + std::to_string(getpid()))),
        arguments_(std::move(arguments)),
        made_as_(made_as) {}

  const fs::path& prefix() const { return prefix_; }

  void SetUp() override {
    fs::remove_all(prefix_);
    if (made_as_) {
      ASSERT_TRUE(fs::create_directory(prefix_)) << prefix_;
      fs::permissions(prefix_, *made_as_);
    }
    InstallUnderStrictUmask(prefix_, arguments_);
  }

  void TearDown() override { fs::remove_all(prefix_); }

 private:
  fs::path prefix_;
  std::vector<std::string> arguments_;
  std::optional<fs::perms> made_as_;
};

InstallationInto* Installed(InstallationInto* installation) {
  testing::AddGlobalTestEnvironment(installation);
  return installation;
}

// The whole build, stripped, as the README installs it.
const InstallationInto* const kInstallation =
    Installed(new InstallationInto("install_test", {"--strip"}));

// The mode of a prefix that is open to its group too, with the set-group-ID
// bit, as Debian's /usr/local is.
constexpr auto kSharedPrefix = static_cast<fs::perms>(02775);

// One component, the licence, into a prefix made beforehand as
// kSharedPrefix: a component installed alone has its folders opened too,
// and access is only added, so that the prefix keeps its own.
const InstallationInto* const kComponentInstallation =
    Installed(new InstallationInto("install_test_component",
                                   {"--component", "license"}, kSharedPrefix));

class InstalledProgramTest : public testing::TestWithParam<Program> {};

// Where something here runs the target's programs.
const Applicability kProgramsRun(kTree.programs_run,
                                 "*/InstalledProgramTest.WritesItsText/*");
TEST_P(InstalledProgramTest, WritesItsText) {
  const Outcome outcome = RunBuiltProgram(
      (kInstallation->prefix() / "bin" / GetParam().name).string(), {});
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
      (kInstallation->prefix() / "bin" / GetParam().name).string()};
  const Outcome sections = RunProgram(kTree.readelf, options);
  ASSERT_EQ(sections.exit_status, 0) << sections.error_output;
  EXPECT_NE(sections.output.find(" .text "), std::string::npos)
      << sections.output;
  EXPECT_EQ(sections.output.find(" .symtab "), std::string::npos)
      << sections.output;
}

TEST_P(InstalledProgramTest, HasItsManualPage) {
  const fs::path page = kInstallation->prefix() / "share/man/man1" /
                        (std::string(GetParam().name) + ".1.gz");
  EXPECT_TRUE(fs::is_regular_file(page)) << page;
}

INSTANTIATE_TEST_SUITE_P(Programs, InstalledProgramTest,
                         testing::ValuesIn(kPrograms), ProgramName);

constexpr auto kFolder = static_cast<fs::perms>(0755);
constexpr auto kProgram = static_cast<fs::perms>(0755);
constexpr auto kFile = static_cast<fs::perms>(0644);

// Every folder below `prefix` is `folder`, every file 0644 or 0755, as
// under any umask.
void ExpectOpenToAllBelow(const fs::path& prefix, fs::perms folder) {
  for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
    const fs::perms mode = entry.status().permissions();
    if (entry.is_directory()) {
      EXPECT_EQ(mode, folder) << entry.path();
    } else {
      EXPECT_TRUE(mode == kFile || mode == kProgram) << entry.path();
    }
  }
}

TEST(Installation, IsOpenToAll) {
  EXPECT_EQ(fs::status(kInstallation->prefix()).permissions(), kFolder);
  ExpectOpenToAllBelow(kInstallation->prefix(), kFolder);
}

TEST(ComponentInstallation, IsOpenToAllAndLeavesThePrefixAsItWas) {
  const fs::path& prefix = kComponentInstallation->prefix();
  EXPECT_EQ(fs::status(prefix).permissions(), kSharedPrefix);
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/zembtools/LICENSE"));
  // Each folder made in it inherits its set-group-ID bit, as Linux gives it.
  ExpectOpenToAllBelow(prefix, kFolder | fs::perms::set_gid);
}

// The licence and a short README; Debian's copyright, changelog and
// lintian overrides are the .deb's alone.
TEST(Installation, HoldsTheUsersDocumentationAndNoDebianFile) {
  const fs::path doc = kInstallation->prefix() / "share/doc/zembtools";
  for (const char* file : {"README", "LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(doc / file)) << doc / file;
  }
  for (const char* file : {"copyright", "changelog.gz"}) {
    EXPECT_FALSE(fs::exists(doc / file)) << doc / file;
  }
  EXPECT_FALSE(fs::exists(kInstallation->prefix() / "share/lintian"));
}

}  // namespace
}  // namespace tests
