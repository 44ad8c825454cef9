// SPDX-License-Identifier: MIT
#include "internal/switchpkg/switch.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace switchpkg {
namespace {

// Points this process's standard output at a temporary file for the life of
// the fixture, so that Say writes through the real system calls.
class SayTest : public testing::Test {
 protected:
  void SetUp() override {
    std::fflush(stdout);
    file_ = std::tmpfile();
    ASSERT_NE(file_, nullptr);
    saved_stdout_ = dup(STDOUT_FILENO);
    ASSERT_GE(saved_stdout_, 0);
    ASSERT_EQ(dup2(fileno(file_), STDOUT_FILENO), STDOUT_FILENO);
  }

  void TearDown() override {
    RestoreStdout();
    if (file_ != nullptr) std::fclose(file_);
  }

  // Everything written to standard output since SetUp.
  std::string Written() {
    RestoreStdout();
    std::string written;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;)
      written.push_back(static_cast<char>(c));
    return written;
  }

 private:
  void RestoreStdout() {
    if (saved_stdout_ < 0) return;
    dup2(saved_stdout_, STDOUT_FILENO);
    close(saved_stdout_);
    saved_stdout_ = -1;
  }

  std::FILE* file_ = nullptr;
  int saved_stdout_ = -1;
};

TEST_F(SayTest, GreetsTheNameWithNothingAfterIt) {
  Say("Zemb");
  EXPECT_EQ(Written(), "Hello Zemb");
}

TEST_F(SayTest, GreetsTheEmptyNameWithHelloAndABlank) {
  Say("");
  EXPECT_EQ(Written(), "Hello ");
}

TEST_F(SayTest, WritesFormatCharactersInTheNameAsTheyAre) {
  Say("%s%d%n%");
  EXPECT_EQ(Written(), "Hello %s%d%n%");
}

}  // namespace
}  // namespace switchpkg
