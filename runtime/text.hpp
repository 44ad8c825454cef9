// SPDX-License-Identifier: MIT
// A counted string: a length and the bytes, with no terminator, as every
// text that the programs write is. A string literal becomes one with the
// length that the literal carries, its terminating NUL left out, so that
// no program needs strlen, whether or not it is optimised; a character
// array is taken for a literal, all but its last byte. A hosted string
// with data() and size() (std::string_view, std::string) converts too, so
// that tests and tools hand in their own.
//
//   constexpr rt::Text kName = "Zemb";       // 4 bytes
//   static_assert(kName.substr(1, 2) == "em");
//   rt::Text embedded = "a\0b";              // 3 bytes, the NUL among them
#ifndef RUNTIME_TEXT_HPP_
#define RUNTIME_TEXT_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/type_traits.hpp"

namespace rt {

class Text {
 public:
  constexpr Text() = default;
  constexpr Text(const char* data, Size size) : data_(data), size_(size) {}

  // Implicit, so that a call site passes a plain literal.
  template <Size kSize>
  // cppcheck-suppress noExplicitConstructor
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr Text(const char (&literal)[kSize])
      : data_(literal), size_(kSize - 1) {}

  template <typename String>
    requires requires(const String& string) {
      { string.data() } -> internal::SameAs<const char*>;
      { string.size() } -> internal::SameAs<Size>;
    }
  // cppcheck-suppress noExplicitConstructor
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr Text(const String& string)
      : data_(string.data()), size_(string.size()) {}

  constexpr const char* data() const { return data_; }
  constexpr Size size() const { return size_; }
  constexpr char operator[](Size index) const { return data_[index]; }

  // The bytes from `start` on, at most `count` of them; `start` is at most
  // size().
  constexpr Text substr(Size start, Size count = ~Size{0}) const {
    const Size rest = size_ - start;
    return {data_ + start, count < rest ? count : rest};
  }

  friend constexpr bool operator==(Text a, Text b) {
    if (a.size_ != b.size_) return false;
    for (Size i = 0; i < a.size_; ++i) {
      if (a.data_[i] != b.data_[i]) return false;
    }
    return true;
  }

 private:
  const char* data_ = nullptr;
  Size size_ = 0;
};

}  // namespace rt

#endif  // RUNTIME_TEXT_HPP_
