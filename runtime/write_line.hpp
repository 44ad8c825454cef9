// SPDX-License-Identifier: MIT
// Write-a-line: writes its operands to standard output in their default
// form, one blank between them and one line feed after the last. A string's
// default form is its bytes; a signed integer's, its decimal digits. The
// whole line leaves in one gathered write, which goes on after a partial
// write. A line takes at most 512 operands, so that it fits one writev;
// more do not compile. The operation is inlined into its caller, so that an
// optimised program counts a string literal's length when it is compiled,
// as it has no strlen to count it with when it runs; a string is an
// rt::Text, whose length a literal carries, so that an unoptimised build
// needs none either.
//
//   static_cast<void>(rt::WriteLine("sum", 2, -3));   // writes "sum 2 -3\n"
//   static_cast<void>(rt::WriteLine(':'));            // does not compile
//   static_cast<void>(rt::WriteLine(":"));            // writes ":\n"
//
// A character is not an integer here: every character type (char, signed
// and unsigned char, wchar_t, char8_t, char16_t, char32_t) is refused at
// compile time, since ':' would otherwise be written as "58" where char is
// signed and not compile where it is not. int8_t and uint8_t are character
// types to the compiler and are refused with them; widen an 8-bit integer
// first, as in rt::WriteLine(int{small}).
#ifndef RUNTIME_WRITE_LINE_HPP_
#define RUNTIME_WRITE_LINE_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/internal/decimal.hpp"
#include "runtime/internal/index_sequence.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/type_traits.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt {

namespace internal {

template <typename T>
concept Character =
    SameAs<T, char> || SameAs<T, signed char> || SameAs<T, unsigned char> ||
    SameAs<T, wchar_t> || SameAs<T, char8_t> || SameAs<T, char16_t> ||
    SameAs<T, char32_t>;

// What write-a-line takes: a string or a signed integer, or a character,
// which passes only to be refused with a message of its own.
template <typename T>
concept LineOperand =
    ConvertibleTo<T, Text> || SignedIntegral<T> || Character<T>;

// Predicates over the whole pack rather than folds, which some compilers
// cannot nest deep enough for the most operands that a line takes.
template <typename... Operands>
concept LineOperands = kAllTrue<LineOperand<Operands>...>;
template <typename... Operands>
concept AnyCharacter = !kAllTrue<!Character<Operands>...>;

inline Text DefaultForm(Text text) { return text; }

template <SignedIntegral Integer>
Decimal DefaultForm(Integer value) {
  return Decimal(value);
}

// One operand's default form, told from the others by its place.
template <Size kIndex, typename Form>
struct LineForm {
  Form form;
};

// The default forms of a line's operands, a base each. Unlike std::tuple's,
// its construction needs no recursion, which stopped 512 operands at g++
// 12's template depth (447 compiled) and clang 19's (256 did, 400 did not).
template <typename Indices, typename... Forms>
struct LineForms;
template <Size... kIndices, typename... Forms>
struct LineForms<IndexSequence<kIndices...>, Forms...>
    : LineForm<kIndices, Forms>... {};

template <Size kIndex, typename Form>
const Form& FormAt(const LineForm<kIndex, Form>& slot) {
  return slot.form;
}

inline Text TextOf(Text text) { return text; }
inline Text TextOf(const Decimal& decimal) { return decimal.view(); }

// The text at `kPlace` of a line whose last place is `kLast`: a form's at
// each even place, a blank after each but the last, and a line feed last.
template <Size kPlace, Size kLast, typename Forms>
Text LineText(const Forms& forms) {
  if constexpr (kPlace % 2 == 0) {
    return TextOf(FormAt<kPlace / 2>(forms));
  } else if constexpr (kPlace == kLast) {
    return "\n";
  } else {
    return " ";
  }
}

// The line's texts, each in its place. A pack expanded into a list, where
// a fold over 512 operands would pass clang's nesting limit of 256; and
// built in place, as g++ 14 loses what it knows of a text copied from one
// array into another.
template <Size... kPlaces, typename Forms>
Array<Text, sizeof...(kPlaces)> LineTexts(IndexSequence<kPlaces...> /*places*/,
                                          const Forms& forms) {
  return {{LineText<kPlaces, sizeof...(kPlaces) - 1>(forms)...}};
}

}  // namespace internal

// The same, through `kernel`: the seam that tests replace.
template <internal::Kernel K, typename... Operands>
[[gnu::always_inline]] inline WriteResult WriteLine(K& kernel,
                                                    const Operands&... operands)
  requires internal::LineOperands<Operands...>
{
  static_assert(sizeof...(Operands) > 0, "a line needs an operand");
  static_assert(
      2 * sizeof...(Operands) <= internal::abi::kIovMax,
      "WriteLine takes at most 512 operands: with a blank or the line "
      "feed after each they make the 1,024 pieces that one writev "
      "takes");
  static_assert(!internal::AnyCharacter<Operands...>,
                "WriteLine takes no character: pass a string (\":\" rather "
                "than ':'), or widen an 8-bit integer to int");
  // The default forms live here until the write is done; the texts point
  // into them.
  const internal::LineForms<internal::MakeIndexSequence<sizeof...(Operands)>,
                            decltype(internal::DefaultForm(operands))...>
      forms{{internal::DefaultForm(operands)}...};
  const auto line = internal::LineTexts(
      internal::MakeIndexSequence<2 * sizeof...(Operands)>{}, forms);
  return internal::WriteTexts(kernel, internal::abi::kStdout, line);
}

template <typename... Operands>
[[gnu::always_inline]] inline WriteResult WriteLine(const Operands&... operands)
  requires internal::LineOperands<Operands...>
{
  internal::SystemKernel kernel;
  return WriteLine(kernel, operands...);
}

}  // namespace rt

#endif  // RUNTIME_WRITE_LINE_HPP_
