// SPDX-License-Identifier: MIT
// The memory functions' loops against what the C standard asks of memmove,
// memset and memcmp, over every case to a bound: every source, target and
// count within an 8-byte buffer (overlapping either way included), every
// fill value from -512 to 511 at every place, and every pair of texts of
// up to 2 bytes over the bytes that differ by sign. A write outside the
// place asked for shows in the guard bytes around the buffer.
#include "runtime/internal/memory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace rt::internal {
namespace {

constexpr std::size_t kBuffer = 8;
constexpr std::size_t kGuard = 4;
using Bytes = std::array<unsigned char, kGuard + kBuffer + kGuard>;

// Every byte different, so that a byte from the wrong place shows.
Bytes Numbered() {
  Bytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<unsigned char>(0xa0 + i);
  }
  return bytes;
}

std::string Case(std::size_t to, std::size_t from, std::size_t count) {
  return "to " + std::to_string(to) + ", from " + std::to_string(from) +
         ", count " + std::to_string(count);
}

void ExpectMoved(std::size_t to, std::size_t from, std::size_t count) {
  SCOPED_TRACE(Case(to, from, count));
  Bytes bytes = Numbered();
  Bytes expected = bytes;
  const auto* const source = bytes.begin() + kGuard + from;
  const std::vector<unsigned char> moved(source, source + count);
  std::copy(moved.begin(), moved.end(), expected.begin() + kGuard + to);

  const void* result = MoveBytes(bytes.data() + kGuard + to,
                                 bytes.data() + kGuard + from, count);

  EXPECT_EQ(result, bytes.data() + kGuard + to);
  EXPECT_EQ(bytes, expected);
}

TEST(MoveBytes, CopiesEveryRangeWithinABufferOverlappingOrNot) {
  for (std::size_t to = 0; to <= kBuffer; ++to) {
    for (std::size_t from = 0; from <= kBuffer; ++from) {
      for (std::size_t count = 0; count + std::max(to, from) <= kBuffer;
           ++count) {
        ExpectMoved(to, from, count);
      }
    }
  }
}

void ExpectFilled(int value, std::size_t to, std::size_t count) {
  SCOPED_TRACE("value " + std::to_string(value) + ", " + Case(to, 0, count));
  Bytes bytes = Numbered();
  Bytes expected = bytes;
  std::fill_n(expected.begin() + kGuard + to, count,
              static_cast<unsigned char>(value));

  const void* result = FillBytes(bytes.data() + kGuard + to, value, count);

  EXPECT_EQ(result, bytes.data() + kGuard + to);
  EXPECT_EQ(bytes, expected);
}

TEST(FillBytes, SetsEveryRangeToTheValueAsAnUnsignedChar) {
  for (int value = -512; value < 512; ++value) {
    for (std::size_t to = 0; to <= kBuffer; ++to) {
      for (std::size_t count = 0; to + count <= kBuffer; ++count) {
        ExpectFilled(value, to, count);
      }
    }
  }
}

int Sign(int value) {
  if (value == 0) return 0;
  return value < 0 ? -1 : 1;
}

// The order of texts of unsigned bytes, the first difference deciding.
int ExpectedOrder(const std::vector<unsigned char>& a,
                  const std::vector<unsigned char>& b) {
  const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin());
  if (left == a.end()) return 0;
  return *left < *right ? -1 : 1;
}

TEST(CompareBytes, OrdersByTheFirstDifferentByteAsUnsigned) {
  // Bytes on both sides of the sign bit, where a signed compare errs.
  const unsigned char kBytes[] = {0x00, 0x01, 0x7f, 0x80, 0xff};
  std::vector<std::vector<unsigned char>> texts;
  for (const unsigned char first : kBytes) {
    for (const unsigned char second : kBytes) texts.push_back({first, second});
  }
  for (std::size_t count = 0; count <= 2; ++count) {
    for (const auto& a : texts) {
      for (const auto& b : texts) {
        const auto length = static_cast<std::ptrdiff_t>(count);
        const std::vector<unsigned char> left(a.begin(), a.begin() + length);
        const std::vector<unsigned char> right(b.begin(), b.begin() + length);
        SCOPED_TRACE("count " + std::to_string(count) + ", " +
                     std::to_string(a[0]) + " " + std::to_string(a[1]) +
                     " against " + std::to_string(b[0]) + " " +
                     std::to_string(b[1]));
        EXPECT_EQ(Sign(CompareBytes(a.data(), b.data(), count)),
                  ExpectedOrder(left, right));
      }
    }
  }
}

}  // namespace
}  // namespace rt::internal
