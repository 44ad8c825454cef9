// SPDX-License-Identifier: MIT
// The floor: the least a program can do to write TEXT. The run time's own
// entry, then one writev and the exit; no signal set-up and no main.
#include "runtime/arch/arch.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/internal/syscall.hpp"
#include "texts.h"

namespace {

constexpr char kText[] = TEXT;

}  // namespace

extern "C" [[gnu::used, noreturn]] void RuntimeStart() {
  namespace internal = rt::internal;
  const internal::abi::IoVec text{kText, sizeof kText - 1};
  static_cast<void>(internal::sys::Writev(internal::abi::kStdout, &text, 1));
  internal::sys::ExitGroup(0);
}

asm(RT_ARCH_START_ASM);
