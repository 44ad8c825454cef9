// SPDX-License-Identifier: MIT
// Compiled, not run, for every architecture the build targets: what the
// build states of the architecture layer for the tests that read the
// programs (runtime/arch/<family>.cmake, given here as definitions) is
// what its header says, so that a test built for another machine than the
// target holds the programs to the header's facts.
#include "runtime/arch/arch.hpp"

namespace rt::internal::arch {
namespace {

static_assert(kRelativeRelocation == BUILD_RELATIVE_RELOCATION);
#if defined(RT_ARCH_ENTRY_RELOCATES)
static_assert(BUILD_ENTRY_RELOCATES);
#else
static_assert(!BUILD_ENTRY_RELOCATES);
#endif

}  // namespace
}  // namespace rt::internal::arch
