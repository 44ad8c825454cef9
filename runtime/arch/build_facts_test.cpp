// SPDX-License-Identifier: MIT
// Compiled, not run, for every architecture the build targets: what the
// build states of the architecture layer for the tests that read the
// programs (runtime/arch/<family>.cmake, given here as definitions) is
// what its header says, so that a test built for another machine than the
// target holds the programs to the header's facts. Where the machine has
// no kernel headers for the target, the layer states the kernel's facts
// instead, with where they come from (RUNTIME_ARCH_KERNEL_FACTS, given as
// KERNEL_<name>), and the header is held to them here, as
// kernel_abi_test.cpp holds it to the kernel's headers elsewhere.
#include "runtime/arch/arch.hpp"

namespace rt::internal::arch {
namespace {

static_assert(kRelativeRelocation == BUILD_RELATIVE_RELOCATION);
#if defined(RT_ARCH_ENTRY_RELOCATES)
static_assert(BUILD_ENTRY_RELOCATES);
#else
static_assert(!BUILD_ENTRY_RELOCATES);
#endif

#if defined(KERNEL_FACTS_STATED)
static_assert(kSysWrite == KERNEL_SYS_WRITE);
static_assert(kSysWritev == KERNEL_SYS_WRITEV);
static_assert(kSysPoll == -1 && kSysPpoll == KERNEL_SYS_PPOLL);
static_assert(kSysExitGroup == KERNEL_SYS_EXIT_GROUP);
static_assert(kSysRtSigaction == KERNEL_SYS_RT_SIGACTION);
static_assert(kSysRtSigprocmask == KERNEL_SYS_RT_SIGPROCMASK);
static_assert(kSigxfsz == KERNEL_SIGXFSZ);
static_assert(kSigBlock == KERNEL_SIG_BLOCK);
static_assert(kEagain == KERNEL_EAGAIN);
static_assert(sizeof(SigAction) == KERNEL_SIGACTION_SIZE);
static_assert(__builtin_offsetof(SigAction, handler) == 0);
static_assert(__builtin_offsetof(SigAction, flags) ==
              KERNEL_SIGACTION_FLAGS_AT);
static_assert(__builtin_offsetof(SigAction, mask) == KERNEL_SIGACTION_MASK_AT);
static_assert(kStackAlignment == __BIGGEST_ALIGNMENT__);
#endif

}  // namespace
}  // namespace rt::internal::arch
