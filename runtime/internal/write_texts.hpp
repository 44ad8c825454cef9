// SPDX-License-Identifier: MIT
// Writes texts to a descriptor as one text, in order, as both output
// operations do once they have their texts. The empty ones are left out
// before the kernel sees them: where their lengths are known when the
// program is compiled, only the pieces that the kernel is handed are
// stored.
//
//   using namespace std::string_view_literals;
//   const std::array texts{"Hello "sv, name, ""sv};
//   const WriteResult result = WriteTexts(kernel, abi::kStdout, texts);
#ifndef RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
#define RUNTIME_INTERNAL_WRITE_TEXTS_HPP_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/write_all.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

template <Kernel K, std::size_t kCount>
[[gnu::always_inline]] inline WriteResult WriteTexts(
    K& kernel, int fd, const std::array<std::string_view, kCount>& texts) {
  static_assert(kCount <= abi::kIovMax);
  std::array<abi::IoVec, kCount> pieces;
  return WriteGathered(kernel, fd, pieces.data(),
                       GatherPieces(texts, pieces.data()));
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
