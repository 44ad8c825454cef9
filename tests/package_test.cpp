// SPDX-License-Identifier: MIT
// The packages that CPack makes: a .deb that holds the programs and their
// pages, depends on nothing and passes lintian, and a .tar.gz beside it;
// and the source package.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/applicable.hpp"
#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/scratch_directory.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Runs a packaging tool with a plain environment; its output is captured.
Outcome RunTool(const std::string& program, std::vector<std::string> arguments,
                const std::vector<std::string>& environment = {}) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = std::move(arguments);
  options.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "TZ=UTC"};
  options.environment.insert(options.environment.end(), environment.begin(),
                             environment.end());
  options.time_limit = kToolTimeLimit;
  return RunProgram(program, options);
}

// The packages that the fixture Packages.Make has made for this test run
// (tests/make_packages), under a strict umask.
class Packages {
 public:
  static fs::path deb() { return Find(".deb"); }
  static fs::path tarball() { return Find("-Linux-", ".tar.gz"); }
  static fs::path source() {
    return fs::path(kTree.packages) /
           ("zembtools-" + std::string(kTree.version) + ".tar.gz");
  }
  // The folder that the archive unpacks into.
  static std::string TopFolder() {
    return "zembtools-" + std::string(kTree.version) + "-Linux-" +
           kTree.package_architecture + "/";
  }

 private:
  // The package whose name holds `part` (if any) and ends in `extension`.
  static fs::path Find(std::string_view part, std::string_view extension) {
    for (const auto& entry : fs::directory_iterator(kTree.packages)) {
      const std::string name = entry.path().filename().string();
      if (name.find(part) != std::string::npos && name.ends_with(extension)) {
        return entry.path();
      }
    }
    ADD_FAILURE() << "no " << part << "*" << extension << " in "
                  << kTree.packages;
    return {};
  }
  static fs::path Find(std::string_view extension) {
    return Find("", extension);
  }
};

// What a package holds, one entry a line, its mode first and its path
// last: the .deb's by dpkg-deb, the .tar.gz's by tar.
std::string Listing(const fs::path& package) {
  if (package.extension() == ".deb") {
    return RunTool(kTree.dpkg_deb, {"-c", package.string()}).output;
  }
  return RunTool(kTree.tar, {"-tvzf", package.string()}).output;
}

// One entry of a package's listing (no path here has a blank): its mode,
// its time to the minute (UTC), and its path.
struct ListedEntry {
  std::string mode;
  std::string time;
  std::string path;
};

std::vector<ListedEntry> ListedEntries(const std::string& listing) {
  std::vector<ListedEntry> entries;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    ListedEntry entry;
    std::string owner;
    std::string size;
    std::string minute;
    fields >> entry.mode >> owner >> size >> entry.time >> minute >> entry.path;
    entry.time.append(" ").append(minute);
    entries.push_back(entry);
  }
  return entries;
}

class PackagedProgramTest : public testing::TestWithParam<Program> {};

// Expects `package` to hold the program and its manual page, each under
// `folder`.
void ExpectProgramAndPage(const fs::path& package, std::string_view folder,
                          const std::string& name) {
  const std::string listing = Listing(package);
  const std::vector<ListedEntry> entries = ListedEntries(listing);
  for (const std::string& wanted :
       {"bin/" + name, "share/man/man1/" + name + ".1.gz"}) {
    const std::string path = std::string(folder).append(wanted);
    EXPECT_TRUE(std::any_of(
        entries.begin(), entries.end(),
        [&](const ListedEntry& entry) { return entry.path == path; }))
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
     {std::string("-Linux-") + kTree.package_architecture +
          "/share/doc/zembtools/README\n",
      std::string("-Linux-") + kTree.package_architecture +
          "/share/doc/zembtools/LICENSE\n"},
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

// The release's time, as a listing shows it: what every entry carries,
// whenever and by whomever the packages are made.
std::string ReleaseTime() {
  const std::time_t seconds = kTree.release_time;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[sizeof "YYYY-MM-DD HH:MM"];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}

// Every folder 0755, every file 0644 or 0755, each dated the release,
// though the fixture made the packages under umask 077, without
// SOURCE_DATE_EPOCH, and the source package from a copy that only its
// owner could read; and each under `top`.
void ExpectOpenToAllDatedAndUnder(const fs::path& package,
                                  const std::string& top) {
  const std::string release = ReleaseTime();
  const std::vector<ListedEntry> entries = ListedEntries(Listing(package));
  EXPECT_FALSE(entries.empty()) << package;
  for (const ListedEntry& entry : entries) {
    SCOPED_TRACE(entry.path);
    EXPECT_EQ(entry.time, release);
    if (entry.path == "./") continue;
    EXPECT_TRUE(entry.mode == "drwxr-xr-x" || entry.mode == "-rw-r--r--" ||
                entry.mode == "-rwxr-xr-x")
        << entry.mode;
    EXPECT_TRUE(entry.path.starts_with(top));
  }
}

// Each package, as it would be installed, the archive laid out as `cmake
// --install --prefix` lays out, under its top folder.
TEST_P(PackagedDocumentationTest, IsOpenToAllDatedAndLaidOutAsAnInstall) {
  const std::string top = std::string_view(GetParam().package) == "deb"
                              ? std::string("./usr/")
                              : Packages::TopFolder();
  ExpectOpenToAllDatedAndUnder(GetParam().path(), top);
}

TEST(SourcePackage, IsOpenToAllAndDated) {
  ExpectOpenToAllDatedAndUnder(Packages::source(),
                               "zembtools-" + std::string(kTree.version) + "/");
}

// The .deb's name comes from Debian's rules; the archive's is ours.
TEST(Packages, DebIsNamedForTheTarget) {
  EXPECT_EQ(Packages::deb().filename(), std::string("zembtools_") +
                                            kTree.version + "_" +
                                            kTree.debian_architecture + ".deb");
}

TEST(Packages, ArchiveIsNamedForTheTarget) {
  EXPECT_EQ(Packages::tarball().filename(),
            std::string("zembtools-") + kTree.version + "-Linux-" +
                kTree.package_architecture + ".tar.gz");
}

// Where Debian has no architecture for the target, the archive alone.
TEST(Packages, HoldNoDebWhereDebianHasNoArchitecture) {
  for (const auto& entry : fs::directory_iterator(kTree.packages)) {
    EXPECT_NE(entry.path().extension(), ".deb") << entry.path();
  }
}

// Each test of the .deb where there is one, and the last where there is
// none.
const bool kMakesDeb = *kTree.debian_architecture != '\0';
const Applicability kDebTests(
    kMakesDeb,
    "Deb.*:Packages.DebIsNamedForTheTarget:Packages/"
    "PackagedDocumentationTest.*/deb:*/PackagedProgramTest.Deb*");
const Applicability kNoDebTest(
    !kMakesDeb, "Packages.HoldNoDebWhereDebianHasNoArchitecture");

TEST(Deb, IsForTheTargetAndDependsOnNothing) {
  const Outcome fields =
      RunTool(kTree.dpkg_deb, {"-f", Packages::deb().string(), "Package",
                               "Architecture", "Depends", "Section"});
  EXPECT_EQ(fields.output, std::string("Package: zembtools\nArchitecture: ") +
                               kTree.debian_architecture +
                               "\nSection: utils\n");
}

// Overridden tags ("O:") are shown, with the comments ("N:") that lintian
// takes for theirs: nothing else may be reported (no error, warning, info
// or pedantic tag), and no comment may carry the licence line. lintian's
// data gains the ports that its own tables leave out (tests/lintian). It
// leaves files of its own in its TMPDIR, which is the test's.
TEST(Deb, PassesLintian) {
  const ScratchDirectory scratch("lintian");
  const Outcome report = RunTool(
      kTree.lintian,
      {"--allow-root", "--pedantic", "--display-info", "--include-dir",
       kTree.lintian_data, "--show-overrides", Packages::deb().string()},
      {"TMPDIR=" + scratch.path().string()});
  EXPECT_EQ(report.exit_status, 0) << report.output << report.error_output;
  std::istringstream lines(report.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with("O: ") || line.starts_with("N: ")) << line;
    EXPECT_EQ(line.find("SPDX"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tests
