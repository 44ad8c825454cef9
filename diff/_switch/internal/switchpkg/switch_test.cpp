// SPDX-License-Identifier: MIT
#include "internal/switchpkg/switch.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace switchpkg {
namespace {

// `name` is any bytes, written as they are right after "Hello ": a NUL
// among them is one of them, and a format character is no placeholder.
struct Greeting {
  const char* what;
  void (*say)();
  std::string_view written;
};

constexpr Greeting kGreetings[] = {
    {"TheNameWithNothingAfterIt", &Say<"Zemb">, "Hello Zemb"},
    {"TheEmptyNameWithHelloAndABlank", &Say<"">, "Hello "},
    {"FormatCharactersAsTheyAre", &Say<"%s%d%n%">, "Hello %s%d%n%"},
    {"ANameWithANulWhole", &Say<"a\0b">, std::string_view("Hello a\0b", 9)},
};

void PrintTo(const Greeting& greeting, std::ostream* out) {
  *out << greeting.what;
}

// Points this process's standard output at a temporary file for the life of
// the fixture, so that Say writes through the real system calls.
class SayTest : public testing::TestWithParam<Greeting> {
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
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
      ADD_FAILURE() << "cannot read back what was written";
      return written;
    }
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

TEST_P(SayTest, Greets) {
  GetParam().say();
  EXPECT_EQ(Written(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Names, SayTest, testing::ValuesIn(kGreetings),
                         [](const testing::TestParamInfo<Greeting>& info) {
                           return std::string(info.param.what);
                         });

}  // namespace
}  // namespace switchpkg
