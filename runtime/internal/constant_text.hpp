// SPDX-License-Identifier: MIT
// Texts concatenated when the program is compiled, and the one write of the
// whole: what the output operations do with operands given as template
// arguments. The whole text is one array of the program's read-only data,
// whatever its length and in any build type, so that it leaves in one
// call and nothing is copied while the program runs.
//
//   template <Literal name>
//   consteval auto Greeting() {    // an rt::Literal of 6 bytes more
//     constexpr Array<Text, 2> kTexts{{"Hello ", name}};
//     return Concatenated<ConcatenatedSize(kTexts)>(kTexts);
//   }
//   WriteConstant<Greeting<"Zemb">()>(kernel);    // writes "Hello Zemb"
#ifndef RUNTIME_INTERNAL_CONSTANT_TEXT_HPP_
#define RUNTIME_INTERNAL_CONSTANT_TEXT_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/literal.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

template <Size kCount>
consteval Size ConcatenatedSize(const Array<Text, kCount>& texts) {
  Size bytes = 0;
  for (const Text text : texts) bytes += text.size();
  return bytes;
}

// The bytes of `texts` one after another; kLength is ConcatenatedSize(texts).
template <Size kLength, Size kCount>
consteval Literal<kLength> Concatenated(const Array<Text, kCount>& texts) {
  Literal<kLength> whole;
  Size at = 0;
  for (const Text text : texts) {
    for (Size i = 0; i < text.size(); ++i) whole.bytes[at++] = text[i];
  }
  return whole;
}

// Writes `text` to standard output, in one call unless the kernel takes it
// in parts, and goes on after a partial write as WriteAll does.
template <Literal text, Kernel K>
[[gnu::always_inline]] inline WriteResult WriteConstant(K& kernel) {
  return WriteTexts(kernel, abi::kStdout, Array<Text, 1>{{text}});
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_CONSTANT_TEXT_HPP_
