// SPDX-License-Identifier: MIT
// The kernel's struct sigaction where it has a restorer between the flags
// and the mask, as on x86-64, aarch64, ppc64 and s390x: an architecture's
// header names it as its SigAction.
#ifndef RUNTIME_ARCH_RESTORER_SIGACTION_HPP_
#define RUNTIME_ARCH_RESTORER_SIGACTION_HPP_

namespace rt::internal::arch {

struct RestorerSigAction {
  unsigned long handler;
  unsigned long flags;
  unsigned long restorer;
  unsigned long mask;
};

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_RESTORER_SIGACTION_HPP_
