// SPDX-License-Identifier: MIT
// A directory of a test's own in the temporary directory, removed with
// what it holds when the test is done with it.
//
//   const ScratchDirectory scratch("load-address");
//   WriteProgram(scratch.path() / "program");
#ifndef TESTS_SCRATCH_DIRECTORY_HPP_
#define TESTS_SCRATCH_DIRECTORY_HPP_

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace tests {

class ScratchDirectory {
 public:
  // Makes "PREFIX-XXXXXX", a new name, in the temporary directory.
  explicit ScratchDirectory(const std::string& prefix) {
    std::string name =
        (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX"))
            .string();
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "mkdtemp " << name;
    path_ = name;
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tests

#endif  // TESTS_SCRATCH_DIRECTORY_HPP_
