// SPDX-License-Identifier: MIT
// What became of a write, as both output operations report it.
#ifndef RUNTIME_WRITE_RESULT_HPP_
#define RUNTIME_WRITE_RESULT_HPP_

#include <cstddef>

namespace rt {

// The bytes the kernel took and, when it stopped before the end, the errno
// that stopped it (0 otherwise). A program that only writes and ends may
// drop it, and must say so:
//
//   static_cast<void>(rt::WriteLine(4));
struct [[nodiscard]] WriteResult {
  std::size_t bytes;
  int error;
};

}  // namespace rt

#endif  // RUNTIME_WRITE_RESULT_HPP_
