// SPDX-License-Identifier: MIT
// Write-a-line: writes its operands to standard output in their default
// form, one blank between them and one line feed after the last. A string's
// default form is its bytes; a signed integer's, its decimal digits. The
// whole line leaves in one write, which goes on after a partial write.
//
// Where every operand is known when the program is compiled, give them as
// template arguments (an rt::Literal or a signed integer each): the line is
// formed then, whatever its length, and written from the program's
// read-only data. Operands known only when it runs are passed as
// arguments: a line of up to 4,096 bytes is copied into one buffer on the
// stack and written whole; a longer one is handed to the kernel as its
// pieces, with no copy, and a line then takes at most 512 operands, so that
// it fits one writev; more do not compile. Either form is inlined into its
// caller, so that an optimised program counts a string literal's length
// when it is compiled, as it has no strlen to count it with when it runs;
// a string is an rt::Text, whose length a literal carries, so that an
// unoptimised build needs none either.
//
//   constexpr rt::Int64 result = 4;
//   static_cast<void>(rt::WriteLine<result>());       // writes "4\n"
//   static_cast<void>(rt::WriteLine<rt::Literal("sum"), 2, -3>());
//                                                    // writes "sum 2 -3\n"
//   static_cast<void>(rt::WriteLine("sum", n));  // "sum ", n's digits, "\n"
//   static_cast<void>(rt::WriteLine(':'));        // does not compile
//   static_cast<void>(rt::WriteLine(":"));        // writes ":\n"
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
#include "runtime/internal/compiler_defects.hpp"
#include "runtime/internal/constant_text.hpp"
#include "runtime/internal/decimal.hpp"
#include "runtime/internal/index_sequence.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/type_traits.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/literal.hpp"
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

// What a line asks of its operands, however they are given.
template <typename... Operands>
constexpr void CheckLineOperands() {
  static_assert(sizeof...(Operands) > 0, "a line needs an operand");
  static_assert(!AnyCharacter<Operands...>,
                "WriteLine takes no character: pass a string (\":\" rather "
                "than ':'), or widen an 8-bit integer to int");
}

// A template argument of class type is a const object, and its decltype
// is const to g++.
template <typename T>
inline constexpr bool kIsLiteral = false;
template <Size kSize>
inline constexpr bool kIsLiteral<Literal<kSize>> = true;
template <Size kSize>
inline constexpr bool kIsLiteral<const Literal<kSize>> = true;

// What write-a-line takes as a template argument: a literal or a signed
// integer, or a character, which passes only to be refused.
template <typename... Operands>
concept ConstantLineOperands =
    kAllTrue<(kIsLiteral<Operands> || SignedIntegral<Operands> ||
              Character<Operands>)...>;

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

// What follows each operand but the last, and the last. Functions, not
// constants: a constant Text stores an address, which the link makes a
// relocation record.
#if defined(RT_GAS_M68K_MISPLACES_SHORT_MERGED_LITERALS)
inline constexpr char kLineSeparators[] = {' ', '\n'};
constexpr Text Blank() { return {kLineSeparators, 1}; }
constexpr Text LineFeed() { return {kLineSeparators + 1, 1}; }
#else
constexpr Text Blank() { return " "; }
constexpr Text LineFeed() { return "\n"; }
#endif

// The text at `kPlace` of a line whose last place is `kLast`: a form's at
// each even place, a blank after each but the last, and a line feed last.
template <Size kPlace, Size kLast, typename Forms>
Text LineText(const Forms& forms) {
  if constexpr (kPlace % 2 == 0) {
    return TextOf(FormAt<kPlace / 2>(forms));
  } else if constexpr (kPlace == kLast) {
    return LineFeed();
  } else {
    return Blank();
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

// The decimal digits of `value`, formed when the program is compiled.
template <Int64 value>
consteval auto DecimalLiteral() {
  const Decimal decimal(value);
  const Array<Text, 1> digits{{decimal.view()}};
  return Concatenated<Decimal(value).view().size()>(digits);
}

template <Int64 value>
inline constexpr auto kDecimalLiteral = DecimalLiteral<value>();

template <auto operand>
consteval Text ConstantForm() {
  if constexpr (SignedIntegral<decltype(operand)>) {
    return kDecimalLiteral<Int64{operand}>;
  } else {
    return operand;
  }
}

// The whole line of `operands`, formed when compiled.
template <auto... operands>
consteval auto ConstantLine() {
  constexpr Size kCount = sizeof...(operands);
  constexpr Array<Text, kCount> kForms{{ConstantForm<operands>()...}};
  Array<Text, 2 * kCount> texts;
  for (Size i = 0; i < kCount; ++i) {
    texts[2 * i] = kForms[i];
    texts[2 * i + 1] = i + 1 == kCount ? LineFeed() : Blank();
  }
  // Each operand's form, and a blank or the line feed after each.
  return Concatenated<ConcatenatedSize(kForms) + kCount>(texts);
}

}  // namespace internal

// The line formed when the program is compiled, through `kernel`: the
// seam that tests replace.
template <auto... operands, internal::Kernel K>
[[gnu::always_inline]] inline WriteResult WriteLine(K& kernel)
  requires internal::ConstantLineOperands<decltype(operands)...>
{
  internal::CheckLineOperands<decltype(operands)...>();
  return internal::WriteConstant<internal::ConstantLine<operands...>()>(kernel);
}

template <auto... operands>
[[gnu::always_inline]] inline WriteResult WriteLine()
  requires internal::ConstantLineOperands<decltype(operands)...>
{
  internal::SystemKernel kernel;
  return WriteLine<operands...>(kernel);
}

// The line formed when the program runs, through `kernel`.
template <internal::Kernel K, typename... Operands>
[[gnu::always_inline]] inline WriteResult WriteLine(K& kernel,
                                                    const Operands&... operands)
  requires internal::LineOperands<Operands...>
{
  internal::CheckLineOperands<Operands...>();
  static_assert(
      2 * sizeof...(Operands) <= internal::abi::kIovMax,
      "WriteLine takes at most 512 operands: with a blank or the line "
      "feed after each they make the 1,024 pieces that one writev "
      "takes");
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
