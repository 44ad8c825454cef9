// SPDX-License-Identifier: MIT
// Compiled, not run: as it stands it must compile; with each REJECTS_* case
// defined it must fail, naming the reason (see add_compile_time_test).
#include <cstddef>
#include <cstdint>
#include <utility>

#include "runtime/literal.hpp"
#include "runtime/testing/fake_kernel.hpp"
#include "runtime/write_line.hpp"

namespace {

template <std::size_t... kIndices>
[[maybe_unused]] void WriteOperands(rt::FakeKernel& kernel,
                                    std::index_sequence<kIndices...>) {
  static_cast<void>(
      rt::WriteLine(kernel, (static_cast<void>(kIndices), "x")...));
}

[[maybe_unused]] void Write(rt::FakeKernel& kernel) {
#if defined(REJECTS_CHAR)
  // Would be "58\n" where char is signed, and not compile where it is not.
  static_cast<void>(rt::WriteLine(kernel, ':'));
#elif defined(REJECTS_SIGNED_CHAR)
  static_cast<void>(rt::WriteLine(kernel, static_cast<signed char>('a')));
#elif defined(REJECTS_UNSIGNED_CHAR)
  static_cast<void>(rt::WriteLine(kernel, static_cast<unsigned char>('a')));
#elif defined(REJECTS_INT8)
  // std::int8_t is signed char: a caller widens it to int first.
  static_cast<void>(rt::WriteLine(kernel, std::int8_t{-1}));
#elif defined(REJECTS_WCHAR)
  static_cast<void>(rt::WriteLine(kernel, L'a'));
#elif defined(REJECTS_CHAR8)
  static_cast<void>(rt::WriteLine(kernel, u8'a'));
#elif defined(REJECTS_CHAR16)
  static_cast<void>(rt::WriteLine(kernel, u'a'));
#elif defined(REJECTS_CHAR32)
  static_cast<void>(rt::WriteLine(kernel, U'a'));
#elif defined(REJECTS_CHARACTER_AMONG_OTHERS)
  static_cast<void>(rt::WriteLine(kernel, "sum", 2, '='));
#elif defined(REJECTS_KNOWN_CHAR)
  // A template argument is refused the same way.
  static_cast<void>(rt::WriteLine<':'>(kernel));
#elif defined(REJECTS_KNOWN_CHARACTER_AMONG_OTHERS)
  static_cast<void>(rt::WriteLine<rt::Literal("sum"), 2, u8'='>(kernel));
#elif defined(REJECTS_513_OPERANDS)
  // 1,026 pieces: Linux's writev would refuse the whole line.
  WriteOperands(kernel, std::make_index_sequence<513>());
#else
  static_cast<void>(rt::WriteLine(kernel, ":", int{std::int8_t{-1}}));
  static_cast<void>(
      rt::WriteLine<rt::Literal(":"), int{std::int8_t{-1}}>(kernel));
  // The most that a line takes: 1,024 pieces, each operand's and its blank
  // or line feed.
  WriteOperands(kernel, std::make_index_sequence<512>());
#endif
}

}  // namespace
