// SPDX-License-Identifier: MIT
// The kernel's struct sigaction for rt_sigaction where it has a restorer
// between the flags and a mask of 64 signals, as on x86-64, i386, aarch64,
// arm, ppc64 and s390x: an architecture's header names it as its SigAction.
#ifndef RUNTIME_ARCH_RESTORER_SIGACTION_HPP_
#define RUNTIME_ARCH_RESTORER_SIGACTION_HPP_

#include "runtime/arch/signal_set.hpp"

namespace rt::internal::arch {

struct RestorerSigAction {
  unsigned long handler;
  unsigned long flags;
  unsigned long restorer;
  SignalSet<64> mask;
};

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_RESTORER_SIGACTION_HPP_
