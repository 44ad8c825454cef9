// SPDX-License-Identifier: MIT
// Compiled, not run: as it stands it must compile; with each REJECTS_* case
// defined it must fail, naming the reason (see add_compile_time_test).
#include "runtime/format_string.hpp"
#include "runtime/testing/fake_kernel.hpp"
#include "runtime/write_formatted.hpp"

#if defined(REJECTS_PERCENT_D)
constexpr rt::FormatString<1> kFormat("%d");
#elif defined(REJECTS_PERCENT_PERCENT)
constexpr rt::FormatString<0> kFormat("100%%");
#elif defined(REJECTS_TRAILING_PERCENT)
constexpr rt::FormatString<0> kFormat("100%");
#elif defined(REJECTS_TOO_FEW_OPERANDS)
constexpr rt::FormatString<1> kFormat("%s and %s");
#elif defined(REJECTS_TOO_MANY_OPERANDS)
constexpr rt::FormatString<2> kFormat("only %s");
#elif defined(REJECTS_KNOWN_PERCENT_D)
// A format given as a template argument is checked the same way.
[[maybe_unused]] void Write(rt::FakeKernel& kernel) {
  static_cast<void>(rt::WriteFormatted<"%d", "4">(kernel));
}
#elif defined(REJECTS_KNOWN_TOO_FEW_OPERANDS)
[[maybe_unused]] void Write(rt::FakeKernel& kernel) {
  static_cast<void>(rt::WriteFormatted<"%s and %s", "one">(kernel));
}
#else
constexpr rt::FormatString<2> kFormat("%s and %s");
static_assert(kFormat.literals()[1] == " and ");
#endif
