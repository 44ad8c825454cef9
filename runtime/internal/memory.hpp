// SPDX-License-Identifier: MIT
// The byte loops behind memcpy, memmove, memset and memcmp
// (compiler_calls/memory.cpp), which a program without a C library must supply
// itself: GCC documents that it may emit calls to them at any optimisation
// level, for a struct's copy or an array's zeroing (clang-19 at -O0 calls
// memset for the programs' zeroed locals). Plain loops, as the programs copy a
// few bytes at most, and only in their unoptimised builds; the shipped ones
// call none of them.
#ifndef RUNTIME_INTERNAL_MEMORY_HPP_
#define RUNTIME_INTERNAL_MEMORY_HPP_

#include "runtime/integers.hpp"

namespace rt::internal {

// Copies `count` bytes from `from` to `to`, which may overlap, as memmove
// does; it serves memcpy too, for which overlap is undefined. Returns `to`.
inline void* MoveBytes(void* to, const void* from, Size count) {
  auto* target = static_cast<unsigned char*>(to);
  const auto* source = static_cast<const unsigned char*>(from);
  if (target < source) {
    for (Size i = 0; i < count; ++i) target[i] = source[i];
  } else {
    for (Size i = count; i > 0; --i) target[i - 1] = source[i - 1];
  }
  return to;
}

// Sets `count` bytes at `to` to `value` converted to unsigned char, as
// memset does. Returns `to`.
inline void* FillBytes(void* to, int value, Size count) {
  auto* target = static_cast<unsigned char*>(to);
  for (Size i = 0; i < count; ++i) {
    target[i] = static_cast<unsigned char>(value);
  }
  return to;
}

// Compares `count` bytes as unsigned char, as memcmp does: negative, zero
// or positive as `a` is below, equal to or above `b` at the first byte
// where they differ.
inline int CompareBytes(const void* a, const void* b, Size count) {
  const auto* left = static_cast<const unsigned char*>(a);
  const auto* right = static_cast<const unsigned char*>(b);
  for (Size i = 0; i < count; ++i) {
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_MEMORY_HPP_
