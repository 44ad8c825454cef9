// SPDX-License-Identifier: MIT
// What became of a write, as both output operations report it.
#ifndef RUNTIME_WRITE_RESULT_HPP_
#define RUNTIME_WRITE_RESULT_HPP_

#include "runtime/integers.hpp"

namespace rt {

// The bytes the kernel took, and the errno that stopped the write before the
// end. `error` is 0 when every byte was written, and in one other case: the
// kernel took nothing of a write and named no error, where the write stops
// rather than try again forever, and `bytes` is short of the text. A
// program that only writes and ends may drop the result, and must say so:
//
//   static_cast<void>(rt::WriteLine(4));
struct [[nodiscard]] WriteResult {
  Size bytes;
  int error;
};

}  // namespace rt

#endif  // RUNTIME_WRITE_RESULT_HPP_
