// SPDX-License-Identifier: MIT
// Writes texts to a descriptor as one text, in order, as both output
// operations do once they have their texts. The empty ones are left out
// before the kernel sees them: where their lengths are known when the
// program is compiled, only the pieces that the kernel is handed are
// stored.
//
//   const Array<Text, 3> texts{"Hello ", name, ""};
//   const WriteResult result = WriteTexts(kernel, abi::kStdout, texts);
#ifndef RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
#define RUNTIME_INTERNAL_WRITE_TEXTS_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/write_all.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

template <Kernel K, Size kCount>
[[gnu::always_inline]] inline WriteResult WriteTexts(
    K& kernel, int fd, const Array<Text, kCount>& texts) {
  static_assert(kCount <= abi::kIovMax);
  Array<abi::IoVec, kCount> pieces;
  return WriteGathered(kernel, fd, pieces.data(),
                       GatherPieces(texts, pieces.data()));
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
