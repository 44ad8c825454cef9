// SPDX-License-Identifier: MIT
// Format-and-write: writes a format to standard output with each "%s"
// replaced by the bytes of the next operand, unchanged. Operands are counted
// strings of any length and content; a '%' or a NUL inside one is written as
// it is. The whole text leaves in one write, which goes on after a partial
// write, without the heap.
//
// Where the format and every operand are known when the program is
// compiled, give them as template arguments (rt::Literal): the text is
// formed then, whatever its length, and written from the program's
// read-only data. Operands known only when it runs are passed as
// arguments: a text of up to 4,096 bytes is copied into one buffer on the
// stack and written whole; a longer one is handed to the kernel as its
// pieces, with no copy, and a format then takes at most 511 operands, so
// that its text fits one writev; more do not compile. Either form is
// inlined into its caller, so that an optimised program counts a string
// literal's length when it is compiled, as it has no strlen to count it
// with when it runs; an operand is an rt::Text, whose length a literal
// carries, so that an unoptimised build needs none either.
//
//   constexpr rt::Literal title = "lolkek";
//   static_cast<void>(rt::WriteFormatted<"Title: %s\n", title>());
//       // writes the 14 bytes "Title: lolkek\n", formed when compiled
//   static_cast<void>(rt::WriteFormatted("Hello %s", name));
//       // writes "Hello " and then the bytes of `name`
//   static_cast<void>(rt::WriteFormatted("Hello %s", "%d"));
//       // writes "Hello %d": an operand is never read as a format
#ifndef RUNTIME_WRITE_FORMATTED_HPP_
#define RUNTIME_WRITE_FORMATTED_HPP_

#include "runtime/format_string.hpp"
#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/constant_text.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/type_traits.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/literal.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt {

namespace internal {
// One predicate rather than a constrained pack, whose fold some compilers
// cannot nest deep enough for the most operands that a format takes.
template <typename... Operands>
concept Texts = kAllTrue<ConvertibleTo<Operands, Text>...>;

// A format's texts in order: literal(0), operand 0, literal(1), ...,
// literal(kOperands).
template <Size kOperands>
constexpr Array<Text, 2 * kOperands + 1> FormattedTexts(
    const typename FormatString<kOperands>::Literals& literals,
    const Array<Text, kOperands>& operands) {
  Array<Text, 2 * kOperands + 1> texts;
  for (Size i = 0; i < kOperands; ++i) {
    texts[2 * i] = literals[i];
    texts[2 * i + 1] = operands[i];
  }
  texts.back() = literals.back();
  return texts;
}

// The whole text of `format` with `operands`, formed when compiled.
template <Literal format, Literal... operands>
consteval auto FormattedText() {
  constexpr FormatString<sizeof...(operands)> kFormat(format.bytes);
  constexpr Array<Text, sizeof...(operands)> kOperands{{operands...}};
  constexpr auto kTexts =
      FormattedTexts<sizeof...(operands)>(kFormat.literals(), kOperands);
  return Concatenated<ConcatenatedSize(kTexts)>(kTexts);
}

}  // namespace internal

// The text formed when the program is compiled, through `kernel`: the
// seam that tests replace.
template <Literal format, Literal... operands, internal::Kernel K>
[[gnu::always_inline]] inline WriteResult WriteFormatted(K& kernel) {
  return internal::WriteConstant<
      internal::FormattedText<format, operands...>()>(kernel);
}

template <Literal format, Literal... operands>
[[gnu::always_inline]] inline WriteResult WriteFormatted() {
  internal::SystemKernel kernel;
  return WriteFormatted<format, operands...>(kernel);
}

// The text formed when the program runs, through `kernel`.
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
  const internal::Array<Text, sizeof...(Operands)> operand_texts{
      Text{operands}...};
  return internal::WriteTexts(kernel, internal::abi::kStdout,
                              internal::FormattedTexts<sizeof...(Operands)>(
                                  format.literals(), operand_texts));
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
