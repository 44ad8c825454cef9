// SPDX-License-Identifier: MIT
// Writes texts to a descriptor as one text, in order, as both output
// operations do once they have their texts. Texts that hold at most
// kWholeTextBound bytes together are copied into one buffer and handed to
// the kernel whole, in one call: a file whose driver takes only plain
// writes (procfs, for one) then gets the text in one write, not one a
// piece. Longer ones go as their non-empty pieces, which the kernel
// gathers, so that no text is too long for the stack. One text is handed
// over as it is, uncopied.
//
//   const Array<Text, 3> texts{"Hello ", name, ""};
//   const WriteResult result = WriteTexts(kernel, abi::kStdout, texts);
#ifndef RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
#define RUNTIME_INTERNAL_WRITE_TEXTS_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/compiler_defects.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/write_all.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

// The longest text formed whole at run time: a pipe's PIPE_BUF, the most
// that a pipe takes atomically, and one page of the stack.
inline constexpr Size kWholeTextBound = 4096;

// What FormWhole made of its texts: all of them, one after another in the
// buffer, or, where they hold more than kWholeTextBound bytes together,
// nothing.
struct Formed {
  bool fits;
  Text whole;
};

// Copies `text` to `at`, and returns the end of the copy: byte by byte, or
// by memcpy, the run time's own there, where g++ miscompiles a loop that
// a length may skip (compiler_defects.hpp).
inline char* CopyText(Text text, char* at) {
#if defined(RT_GCC_SH4_MISCOMPILES_SKIPPING_LOOP)
  __builtin_memcpy(at, text.data(), text.size());
  return at + text.size();
#else
  for (Size i = 0; i < text.size(); ++i) *at++ = text[i];
  return at;
#endif
}

// Copies `texts` one after another into `buffer`, of kWholeTextBound
// bytes, if together they fit there. No byte is written past the text.
template <typename Texts>
Formed FormWhole(const Texts& texts, char* buffer) {
  Size bytes = 0;
  for (const Text text : texts) {
    if (text.size() > kWholeTextBound - bytes) return {false, {}};
    bytes += text.size();
  }
  char* at = buffer;
  for (const Text text : texts) at = CopyText(text, at);
  return {true, {buffer, bytes}};
}

template <Kernel K, Size kCount>
[[gnu::always_inline]] inline WriteResult WriteTexts(
    K& kernel, int fd, const Array<Text, kCount>& texts) {
  static_assert(kCount <= abi::kIovMax);
  if constexpr (kCount > 1) {
    char buffer[kWholeTextBound];
    const Formed formed = FormWhole(texts, buffer);
    if (formed.fits) {
      return WriteTexts(kernel, fd, Array<Text, 1>{{formed.whole}});
    }
  }
  Array<abi::IoVec, kCount> pieces;
  return WriteGathered(kernel, fd, pieces.data(),
                       GatherPieces(texts, pieces.data()));
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_WRITE_TEXTS_HPP_
