// SPDX-License-Identifier: MIT
// A format for WriteFormatted, checked when the program is compiled. Every
// character is copied unchanged except the directive "%s", which stands for
// the next operand. Any other directive ("%d", "%%", a lone "%" at the end),
// or a number of "%s" other than the number of operands, does not compile.
//
//   rt::WriteFormatted("Hello %s", "Zemb");     // writes "Hello Zemb"
//   rt::WriteFormatted("%d", "4");              // does not compile; the
//       // compiler names rt::internal::OnlyPercentSIsAllowedInAFormat
//   rt::WriteFormatted("%s and %s", "one");     // does not compile; the
//       // compiler names rt::internal::FormatNeedsOnePercentSForEachOperand
#ifndef RUNTIME_FORMAT_STRING_HPP_
#define RUNTIME_FORMAT_STRING_HPP_

#include "runtime/integers.hpp"
#include "runtime/internal/array.hpp"
#include "runtime/text.hpp"

namespace rt {

namespace internal {
// Not constexpr on purpose: reaching one while a format is checked stops the
// compilation, and the compiler names the function in its message.
void OnlyPercentSIsAllowedInAFormat();
void FormatNeedsOnePercentSForEachOperand();
}  // namespace internal

template <Size kOperands>
class FormatString {
 public:
  // The literal text around the operands: literal(0), operand 0,
  // literal(1), ..., operand kOperands - 1, literal(kOperands).
  using Literals = internal::Array<Text, kOperands + 1>;

  // Implicit, so that a call site passes the format as a plain literal.
  template <Size kSize>
  // cppcheck-suppress noExplicitConstructor
  // NOLINTNEXTLINE(google-explicit-constructor)
  consteval FormatString(const char (&format)[kSize])
      : literals_(Split(format)) {}

  // Not trivial, though it does nothing: g++ 14 copies a constant of a
  // trivially copyable type from a constant pool, reads the literals
  // through the copy without knowing them, and on seven targets (aarch64
  // in either byte order, armhf, armel, armeb, ppc64le, s390x) puts that
  // pool, with its addresses, in the data. It builds this type in place,
  // where every length and address is known.
  // NOLINTNEXTLINE(modernize-use-equals-default): that would be trivial.
  constexpr ~FormatString() {}

  constexpr const Literals& literals() const { return literals_; }

 private:
  static consteval Literals Split(Text format) {
    Literals split{};
    Size count = 0;
    Size start = 0;
    for (Size i = 0; i < format.size(); ++i) {
      if (format[i] != '%') continue;
      if (i + 1 == format.size() || format[i + 1] != 's') {
        internal::OnlyPercentSIsAllowedInAFormat();
      }
      if (count == kOperands) {
        internal::FormatNeedsOnePercentSForEachOperand();
      }
      split[count++] = format.substr(start, i - start);
      start = ++i + 1;
    }
    if (count != kOperands) {
      internal::FormatNeedsOnePercentSForEachOperand();
    }
    split[count] = format.substr(start);
    return split;
  }

  Literals literals_;
};

}  // namespace rt

#endif  // RUNTIME_FORMAT_STRING_HPP_
