// SPDX-License-Identifier: MIT
// A fixed number of values held in place, as std::array holds them, for
// code that includes no library header: what the output operations list
// their texts and pieces in. An aggregate, so that a list of values
// initialises it.
//
//   rt::internal::Array<rt::Text, 2> texts{"Hello ", name};
//   texts.back() = "\n";
#ifndef RUNTIME_INTERNAL_ARRAY_HPP_
#define RUNTIME_INTERNAL_ARRAY_HPP_

#include "runtime/integers.hpp"

namespace rt::internal {

template <typename T, Size kSize>
struct Array {
  constexpr Size size() const { return kSize; }
  constexpr T* data() { return items; }
  constexpr const T* data() const { return items; }
  constexpr T& operator[](Size index) { return items[index]; }
  constexpr const T& operator[](Size index) const { return items[index]; }
  constexpr T& back() { return items[kSize - 1]; }
  constexpr const T& back() const { return items[kSize - 1]; }
  constexpr T* begin() { return items; }
  constexpr const T* begin() const { return items; }
  constexpr T* end() { return items + kSize; }
  constexpr const T* end() const { return items + kSize; }

  // Public, as an aggregate's must be; named only by the members above.
  // An empty one holds one value that nothing reads, as a C++ array
  // cannot be empty.
  T items[kSize > 0 ? kSize : 1];
};

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_ARRAY_HPP_
