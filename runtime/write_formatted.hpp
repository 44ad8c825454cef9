// SPDX-License-Identifier: MIT
// Format-and-write: writes a format to standard output with each "%s"
// replaced by the bytes of the next operand, unchanged. Operands are counted
// strings of any length and content; a '%' or a NUL inside one is written as
// it is. The whole text leaves in one gathered write, which goes on after a
// partial write, without copying the operands and without the heap. A
// format takes at most 511 operands, so that its text fits one writev;
// more do not compile. The operation is inlined into its caller, so that an
// optimised program counts a string literal's length when it is compiled,
// as it has no strlen to count it with when it runs; an operand is an
// rt::Text, whose length a literal carries, so that an unoptimised build
// needs none either.
//
//   const rt::Text title = "lolkek";
//   static_cast<void>(rt::WriteFormatted("Title: %s\n", title));
//       // writes the 14 bytes "Title: lolkek\n"
//   static_cast<void>(rt::WriteFormatted("Hello %s", "%d"));
//       // writes "Hello %d": an operand is never read as a format
#ifndef RUNTIME_WRITE_FORMATTED_HPP_
#define RUNTIME_WRITE_FORMATTED_HPP_

#include "runtime/format_string.hpp"
#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/type_traits.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt {

namespace internal {
// One predicate rather than a constrained pack, whose fold some compilers
// cannot nest deep enough for the most operands that a format takes.
template <typename... Operands>
concept Texts = kAllTrue<ConvertibleTo<Operands, Text>...>;
}  // namespace internal

// The same, through `kernel`: the seam that tests replace.
template <internal::Kernel K, typename... Operands>
[[gnu::always_inline]] inline WriteResult WriteFormatted(
    K& kernel, const FormatString<sizeof...(Operands)>& format,
    const Operands&... operands)
  requires internal::Texts<Operands...>
{
  constexpr Size kPieces = 2 * sizeof...(Operands) + 1;
  static_assert(kPieces <= internal::abi::kIovMax,
                "WriteFormatted takes at most 511 operands: with the literals "
                "around them they make the 1,024 pieces that one writev takes");
  const auto& literals = format.literals();
  const internal::Array<Text, sizeof...(Operands)> operand_texts{
      Text{operands}...};
  internal::Array<Text, kPieces> texts;
  for (Size i = 0; i < operand_texts.size(); ++i) {
    texts[2 * i] = literals[i];
    texts[2 * i + 1] = operand_texts[i];
  }
  texts.back() = literals.back();
  return internal::WriteTexts(kernel, internal::abi::kStdout, texts);
}

template <typename... Operands>
[[gnu::always_inline]] inline WriteResult WriteFormatted(
    const FormatString<sizeof...(Operands)>& format,
    const Operands&... operands)
  requires internal::Texts<Operands...>
{
  internal::SystemKernel kernel;
  return WriteFormatted(kernel, format, operands...);
}

}  // namespace rt

#endif  // RUNTIME_WRITE_FORMATTED_HPP_
