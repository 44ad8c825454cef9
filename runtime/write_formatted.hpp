// Format-and-write: writes a format to standard output with each "%s"
// replaced by the bytes of the next operand, unchanged. Operands are counted
// strings of any length and content; a '%' or a NUL inside one is written as
// it is. The whole text leaves in one gathered write (see WriteAll), without
// copying the operands and without the heap.
#ifndef RUNTIME_WRITE_FORMATTED_HPP_
#define RUNTIME_WRITE_FORMATTED_HPP_

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

#include "runtime/format_string.hpp"
#include "runtime/kernel.hpp"
#include "runtime/linux_abi.hpp"
#include "runtime/write_all.hpp"

namespace rt {

// Through `kernel`, the seam that tests replace.
template <Kernel K, std::convertible_to<std::string_view>... Operands>
WriteResult WriteFormatted(K& kernel,
                           const FormatString<sizeof...(Operands)>& format,
                           const Operands&... operands) {
  const auto& literals = format.literals();
  std::array<abi::IoVec, 2 * sizeof...(Operands) + 1> pieces;
  std::size_t i = 0;
  ((pieces[2 * i] = PieceOf(literals[i]), pieces[2 * i + 1] = PieceOf(operands),
    ++i),
   ...);
  pieces.back() = PieceOf(literals.back());
  return WriteAll(kernel, abi::kStdout, pieces);
}

template <std::convertible_to<std::string_view>... Operands>
WriteResult WriteFormatted(const FormatString<sizeof...(Operands)>& format,
                           const Operands&... operands) {
  SystemKernel kernel;
  return WriteFormatted(kernel, format, operands...);
}

}  // namespace rt

#endif  // RUNTIME_WRITE_FORMATTED_HPP_
