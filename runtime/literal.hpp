// SPDX-License-Identifier: MIT
// A text known when the program is compiled, held by value, so that it can
// be a template argument: the output operations take texts so given and
// form the whole text then, as one array of the program's read-only data
// that leaves in one write. It holds any bytes, a NUL among them; a string
// literal becomes one of its length, its terminating NUL left out, as it
// becomes an rt::Text.
//
//   constexpr rt::Literal title = "lolkek";          // rt::Literal<6>
//   static_assert(rt::Text(title) == "lolkek");
//   rt::WriteFormatted<"Title: %s\n", title>();     // "Title: lolkek\n"
#ifndef RUNTIME_LITERAL_HPP_
#define RUNTIME_LITERAL_HPP_

#include "runtime/integers.hpp"
#include "runtime/text.hpp"

namespace rt {

template <Size kSize>
struct Literal {
  constexpr Literal() = default;

  // Implicit, so that a template argument is a plain literal.
  // cppcheck-suppress noExplicitConstructor
  // NOLINTNEXTLINE(google-explicit-constructor)
  consteval Literal(const char (&literal)[kSize + 1]) {
    for (Size i = 0; i < kSize; ++i) bytes[i] = literal[i];
  }

  static constexpr Size size() { return kSize; }

  // NOLINTNEXTLINE(google-explicit-constructor): it is the text it holds.
  constexpr operator Text() const { return {bytes, kSize}; }

  // Public, as a template argument's members must be. One byte more than
  // the text, so that the empty one is an array too; that byte is NUL and
  // no part of the text.
  char bytes[kSize + 1]{};
};

template <Size kSizeWithNul>
Literal(const char (&)[kSizeWithNul]) -> Literal<kSizeWithNul - 1>;

}  // namespace rt

#endif  // RUNTIME_LITERAL_HPP_
