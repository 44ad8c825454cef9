// SPDX-License-Identifier: MIT
// Format-and-write: writes a format to standard output with each "%s"
// replaced by the bytes of the next operand, unchanged. Operands are counted
// strings of any length and content; a '%' or a NUL inside one is written as
// it is. The whole text leaves in one gathered write, which goes on after a
// partial write, without copying the operands and without the heap.
//
//   const std::string_view title = "lolkek";
//   static_cast<void>(rt::WriteFormatted("Title: %s\n", title));
//       // writes the 14 bytes "Title: lolkek\n"
//   static_cast<void>(rt::WriteFormatted("Hello %s", "%d"));
//       // writes "Hello %d": an operand is never read as a format
#ifndef RUNTIME_WRITE_FORMATTED_HPP_
#define RUNTIME_WRITE_FORMATTED_HPP_

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

#include "runtime/format_string.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/write_all.hpp"
#include "runtime/write_result.hpp"

namespace rt {

// The same, through `kernel`: the seam that tests replace.
template <internal::Kernel K, std::convertible_to<std::string_view>... Operands>
WriteResult WriteFormatted(K& kernel,
                           const FormatString<sizeof...(Operands)>& format,
                           const Operands&... operands) {
  using internal::PieceOf;
  const auto& literals = format.literals();
  std::array<internal::abi::IoVec, 2 * sizeof...(Operands) + 1> pieces;
  std::size_t i = 0;
  ((pieces[2 * i] = PieceOf(literals[i]), pieces[2 * i + 1] = PieceOf(operands),
    ++i),
   ...);
  pieces.back() = PieceOf(literals.back());
  return internal::WriteAll(kernel, internal::abi::kStdout, pieces);
}

template <std::convertible_to<std::string_view>... Operands>
WriteResult WriteFormatted(const FormatString<sizeof...(Operands)>& format,
                           const Operands&... operands) {
  internal::SystemKernel kernel;
  return WriteFormatted(kernel, format, operands...);
}

}  // namespace rt

#endif  // RUNTIME_WRITE_FORMATTED_HPP_
