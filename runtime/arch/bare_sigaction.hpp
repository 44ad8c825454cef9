// SPDX-License-Identifier: MIT
// The kernel's struct sigaction for rt_sigaction where it has no restorer:
// the handler, the flags and a mask of 64 signals, as on riscv64 and m68k;
// an architecture's header names it as its SigAction.
#ifndef RUNTIME_ARCH_BARE_SIGACTION_HPP_
#define RUNTIME_ARCH_BARE_SIGACTION_HPP_

#include "runtime/arch/signal_set.hpp"

namespace rt::internal::arch {

struct BareSigAction {
  unsigned long handler;
  unsigned long flags;
  SignalSet<64> mask;
};

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_BARE_SIGACTION_HPP_
