// SPDX-License-Identifier: MIT
// What the kernel's own headers cannot check at compile time
// (runtime/arch/kernel_abi_test.cpp checks the rest there): the values
// that the C library's headers, which only tests may use, give as macros
// of other types.
#include "runtime/internal/linux_abi.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace rt::internal::abi {
namespace {

static_assert(kStdout == STDOUT_FILENO);

// SIG_IGN is a pointer constant, which static_assert cannot compare.
TEST(LinuxAbi, IgnoresASignalWithTheCLibrarysSigIgn) {
  EXPECT_EQ(reinterpret_cast<unsigned long>(SIG_IGN), kSigIgn);
}

}  // namespace
}  // namespace rt::internal::abi
