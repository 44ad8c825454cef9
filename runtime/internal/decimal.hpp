// SPDX-License-Identifier: MIT
// The decimal digits of a signed 64-bit integer, with '-' before a negative
// one, formed in a buffer of its own. The most negative value is exact.
#ifndef RUNTIME_INTERNAL_DECIMAL_HPP_
#define RUNTIME_INTERNAL_DECIMAL_HPP_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt::internal {

class Decimal {
 public:
  explicit constexpr Decimal(std::int64_t value) {
    // The magnitude of INT64_MIN does not fit in int64_t; it does in uint64_t.
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) magnitude = 0 - magnitude;
    do {
      text_[--begin_] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text_[--begin_] = '-';
  }

  constexpr std::string_view view() const {
    return {text_.data() + begin_, text_.size() - begin_};
  }

 private:
  // "-9223372036854775808" is the longest. Only the digits are written,
  // and only they are read.
  std::array<char, 20> text_;
  std::size_t begin_ = text_.size();
};

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_DECIMAL_HPP_
