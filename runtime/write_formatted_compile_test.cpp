// SPDX-License-Identifier: MIT
// Compiled, not run: as it stands it must compile; with each REJECTS_* case
// defined it must fail, naming the reason (see add_compile_time_test).
#include <cstddef>
#include <utility>

#include "runtime/testing/fake_kernel.hpp"
#include "runtime/write_formatted.hpp"

namespace {

// "<%s%s...%s": a non-empty literal before the first operand, so that every
// one of the 2 * kOperands + 1 pieces is there.
template <std::size_t kOperands>
struct ManyOperandsFormat {
  char text[2 * kOperands + 2]{};
  constexpr ManyOperandsFormat() {
    text[0] = '<';
    for (std::size_t i = 0; i < kOperands; ++i) {
      text[2 * i + 1] = '%';
      text[2 * i + 2] = 's';
    }
  }
};

template <std::size_t... kIndices>
[[maybe_unused]] void WriteOperands(rt::FakeKernel& kernel,
                                    std::index_sequence<kIndices...>) {
  static constexpr ManyOperandsFormat<sizeof...(kIndices)> kFormat;
  static_cast<void>(rt::WriteFormatted(kernel, kFormat.text,
                                       (static_cast<void>(kIndices), "x")...));
}

[[maybe_unused]] void Write(rt::FakeKernel& kernel) {
#if defined(REJECTS_512_OPERANDS)
  // 1,025 pieces: Linux's writev would refuse the whole text.
  WriteOperands(kernel, std::make_index_sequence<512>());
#else
  WriteOperands(kernel, std::make_index_sequence<511>());
#endif
}

}  // namespace
