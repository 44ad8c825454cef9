// Write-a-line: writes its operands to standard output in their default
// form, one blank between them and one line feed after the last. A string's
// default form is its bytes; a signed integer's, its decimal digits. The
// whole line leaves in one gathered write (see WriteAll).
#ifndef RUNTIME_WRITE_LINE_HPP_
#define RUNTIME_WRITE_LINE_HPP_

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "runtime/decimal.hpp"
#include "runtime/kernel.hpp"
#include "runtime/linux_abi.hpp"
#include "runtime/write_all.hpp"

namespace rt {

inline std::string_view DefaultForm(std::string_view text) { return text; }

template <std::signed_integral Integer>
Decimal DefaultForm(Integer value) {
  return Decimal(value);
}

inline std::string_view TextOf(std::string_view text) { return text; }
inline std::string_view TextOf(const Decimal& decimal) {
  return decimal.view();
}

// An operand of write-a-line: a string or a signed integer.
template <typename T>
concept LineOperand =
    std::convertible_to<T, std::string_view> || std::signed_integral<T>;

// Through `kernel`, the seam that tests replace.
template <Kernel K, LineOperand... Operands>
WriteResult WriteLine(K& kernel, const Operands&... operands) {
  static_assert(sizeof...(Operands) > 0, "a line needs an operand");
  // The default forms live here until the write is done; the pieces point
  // into them.
  const std::tuple forms{DefaultForm(operands)...};
  std::array<abi::IoVec, 2 * sizeof...(Operands)> pieces;
  std::apply(
      [&pieces](const auto&... form) {
        std::size_t i = 0;
        ((pieces[i] = PieceOf(TextOf(form)), pieces[i + 1] = PieceOf(" "),
          i += 2),
         ...);
      },
      forms);
  pieces.back() = PieceOf("\n");
  return WriteAll(kernel, abi::kStdout, pieces);
}

template <LineOperand... Operands>
WriteResult WriteLine(const Operands&... operands) {
  SystemKernel kernel;
  return WriteLine(kernel, operands...);
}

}  // namespace rt

#endif  // RUNTIME_WRITE_LINE_HPP_
