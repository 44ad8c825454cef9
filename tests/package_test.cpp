// SPDX-License-Identifier: MIT
// The packages that CPack makes: a .deb that holds the programs and their
// pages, depends on nothing and passes lintian, and a .tar.gz beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/programs.hpp"
#include "tests/run_program.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Runs a packaging tool with a plain environment; its output is captured.
Outcome RunTool(const std::string& program,
                std::vector<std::string> arguments) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = std::move(arguments);
  options.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"};
  options.time_limit = kToolTimeLimit;
  return RunProgram(program, options);
}

// The packages that the fixture Packages.Make has made for this test run
// (tests/make_packages), under a strict umask.
class Packages {
 public:
  static fs::path deb() { return Find(".deb"); }
  static fs::path tarball() { return Find(".tar.gz"); }
  // The folder that the archive unpacks into.
  static std::string TopFolder() {
    return "zembtools-" + std::string(PROJECT_VERSION_TEXT) + "-Linux-" +
           TARGET_DEBIAN_ARCHITECTURE + "/";
  }

 private:
  static fs::path Find(std::string_view extension) {
    for (const auto& entry : fs::directory_iterator(PACKAGES_DIR)) {
      if (entry.path().filename().string().ends_with(extension)) {
        return entry.path();
      }
    }
    ADD_FAILURE() << "no " << extension << " in " << PACKAGES_DIR;
    return {};
  }
};

// The paths in a listing of `dpkg-deb -c` or `tar -tvzf`: the last word of
// each line (no path here has a blank).
std::vector<std::string> ListedPaths(const std::string& listing) {
  std::vector<std::string> paths;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    paths.push_back(line.substr(line.rfind(' ') + 1));
  }
  return paths;
}

// What a package holds, one entry a line, its mode first and its path
// last: the .deb's by dpkg-deb, the .tar.gz's by tar.
std::string Listing(const fs::path& package) {
  if (package.extension() == ".deb") {
    return RunTool(DPKG_DEB_PATH, {"-c", package.string()}).output;
  }
  return RunTool(TAR_PATH, {"-tvzf", package.string()}).output;
}

class PackagedProgramTest : public testing::TestWithParam<Program> {};

// Expects `package` to hold the program and its manual page, each under
// `folder`.
void ExpectProgramAndPage(const fs::path& package, std::string_view folder,
                          const std::string& name) {
  const std::string listing = Listing(package);
  const std::vector<std::string> paths = ListedPaths(listing);
  for (const std::string& wanted :
       {"bin/" + name, "share/man/man1/" + name + ".1.gz"}) {
    const std::string path = std::string(folder).append(wanted);
    EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end())
        << path << " is missing from\n"
        << listing;
  }
}

TEST_P(PackagedProgramTest, DebHoldsTheProgramAndItsPage) {
  ExpectProgramAndPage(Packages::deb(), "./usr/", GetParam().name);
}

TEST_P(PackagedProgramTest, TarballHoldsTheProgramAndItsPage) {
  ExpectProgramAndPage(Packages::tarball(), Packages::TopFolder(),
                       GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Programs, PackagedProgramTest,
                         testing::ValuesIn(kPrograms), ProgramName);

// Which documentation each package holds: the .deb, Debian's (the licence
// is in copyright alone, and the lintian overrides are for it only); the
// .tar.gz, the licence and no Debian file. Both hold the users' README,
// not the one that tells how to build.
struct PackagedDocumentation {
  const char* package;
  fs::path (*path)();
  std::vector<std::string> held;
  std::vector<std::string> not_held;
};

void PrintTo(const PackagedDocumentation& documentation, std::ostream* out) {
  *out << documentation.package;
}

const PackagedDocumentation kDocumentation[] = {
    {"deb",
     &Packages::deb,
     {"/usr/share/doc/zembtools/README\n",
      "/usr/share/doc/zembtools/copyright\n",
      "/usr/share/doc/zembtools/changelog.gz\n",
      "/usr/share/lintian/overrides/zembtools\n"},
     {"LICENSE", "README.md"}},
    {"tarball",
     &Packages::tarball,
     {"-Linux-" TARGET_DEBIAN_ARCHITECTURE "/share/doc/zembtools/README\n",
      "-Linux-" TARGET_DEBIAN_ARCHITECTURE "/share/doc/zembtools/LICENSE\n"},
     {"copyright", "changelog", "lintian", "README.md"}},
};

class PackagedDocumentationTest
    : public testing::TestWithParam<PackagedDocumentation> {};

TEST_P(PackagedDocumentationTest, HoldsItsOwnAndNoOther) {
  const std::string listing = Listing(GetParam().path());
  for (const std::string& wanted : GetParam().held) {
    EXPECT_NE(listing.find(wanted), std::string::npos)
        << wanted << " is missing from\n"
        << listing;
  }
  for (const std::string& unwanted : GetParam().not_held) {
    EXPECT_EQ(listing.find(unwanted), std::string::npos)
        << unwanted << " is in\n"
        << listing;
  }
}

INSTANTIATE_TEST_SUITE_P(Packages, PackagedDocumentationTest,
                         testing::ValuesIn(kDocumentation),
                         [](const auto& info) {
                           return std::string(info.param.package);
                         });

// Each package, as it would be installed: every folder 0755, every file
// 0644 or 0755, though the fixture made them under umask 077; and the
// archive laid out as `cmake --install --prefix` lays out, under its top
// folder.
TEST_P(PackagedDocumentationTest, IsOpenToAllAndLaidOutAsAnInstall) {
  const std::string listing = Listing(GetParam().path());
  const std::string top = GetParam().path() == Packages::deb()
                              ? std::string("./usr/")
                              : Packages::TopFolder();
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::string mode = line.substr(0, line.find(' '));
    const std::string path = line.substr(line.rfind(' ') + 1);
    if (path == "./") continue;
    EXPECT_TRUE(mode == "drwxr-xr-x" || mode == "-rw-r--r--" ||
                mode == "-rwxr-xr-x")
        << line;
    EXPECT_TRUE(path.starts_with(top)) << line;
  }
}

// The .deb's name comes from Debian's rules; the archive's is ours.
TEST(Packages, AreNamedForTheTarget) {
  const std::string version = PROJECT_VERSION_TEXT;
  const std::string architecture = TARGET_DEBIAN_ARCHITECTURE;
  EXPECT_EQ(Packages::deb().filename(),
            "zembtools_" + version + "_" + architecture + ".deb");
  EXPECT_EQ(Packages::tarball().filename(),
            "zembtools-" + version + "-Linux-" + architecture + ".tar.gz");
}

TEST(Deb, IsForTheTargetAndDependsOnNothing) {
  const Outcome fields =
      RunTool(DPKG_DEB_PATH, {"-f", Packages::deb().string(), "Package",
                              "Architecture", "Depends", "Section"});
  EXPECT_EQ(fields.output, std::string("Package: zembtools\nArchitecture: ") +
                               TARGET_DEBIAN_ARCHITECTURE +
                               "\nSection: utils\n");
}

// Overridden tags ("O:") are shown, with the comments ("N:") that lintian
// takes for theirs: nothing else may be reported (no error, warning, info
// or pedantic tag), and no comment may carry the licence line. lintian's
// data gains the ports that its own tables leave out (tests/lintian).
TEST(Deb, PassesLintian) {
  const Outcome report =
      RunTool(LINTIAN_PATH,
              {"--allow-root", "--pedantic", "--display-info", "--include-dir",
               LINTIAN_DATA_DIR, "--show-overrides", Packages::deb().string()});
  EXPECT_EQ(report.exit_status, 0) << report.output << report.error_output;
  std::istringstream lines(report.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with("O: ") || line.starts_with("N: ")) << line;
    EXPECT_EQ(line.find("SPDX"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tests
