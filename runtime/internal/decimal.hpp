// SPDX-License-Identifier: MIT
// The decimal digits of a signed 64-bit integer, with '-' before a negative
// one, formed in a buffer of its own. The most negative value is exact.
#ifndef RUNTIME_INTERNAL_DECIMAL_HPP_
#define RUNTIME_INTERNAL_DECIMAL_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/text.hpp"

namespace rt::internal {

class Decimal {
 public:
  explicit constexpr Decimal(Int64 value) {
    // The magnitude of INT64_MIN does not fit in Int64; it does in Uint64.
    auto magnitude = static_cast<Uint64>(value);
    if (value < 0) magnitude = 0 - magnitude;
    do {
      text_[--begin_] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text_[--begin_] = '-';
  }

  constexpr Text view() const {
    return {text_.data() + begin_, text_.size() - begin_};
  }

 private:
  // "-9223372036854775808" is the longest. Only the digits are written,
  // and only they are read.
  Array<char, 20> text_;
  Size begin_ = text_.size();
};

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_DECIMAL_HPP_
