// SPDX-License-Identifier: MIT
// The relocating start's one step (relocating_start.cpp): a compiler may
// put a constant that holds addresses (a format's pieces, a text literal)
// into the data, each word of which then needs the load bias added, and
// says so in a relative relocation record. The start adds it to each word
// that a record names, before any is read. The table's bounds come from the
// link (relocations.ld). The entries of 32-bit powerpc, ppc64 and hppa,
// whose every build has records, apply them themselves
// (RT_ARCH_ENTRY_RELOCATES), and read the same bounds.
#ifndef RUNTIME_INTERNAL_RELOCATE_HPP_
#define RUNTIME_INTERNAL_RELOCATE_HPP_

#include "runtime/arch/arch.hpp"

extern "C" {
// The ELF header, where the program is loaded: the load bias, as a
// static-pie is linked at 0. Both linkers define it, under this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
[[gnu::visibility("hidden")]] extern char __ehdr_start[];
// The relocation table's bounds, from the linker script.
[[gnu::visibility("hidden")]] extern const rt::internal::arch::Relocation
    RuntimeRelocations[];
[[gnu::visibility("hidden")]] extern const rt::internal::arch::Relocation
    RuntimeRelocationsEnd[];
}

namespace rt::internal {

// Applies every relative relocation, and no other: the ELF test holds that
// a program has no other kind but none at all (R_*_NONE).
inline void ApplyRelativeRelocations() {
  const auto base = reinterpret_cast<unsigned long>(__ehdr_start);
  for (const arch::Relocation* relocation = RuntimeRelocations;
       relocation != RuntimeRelocationsEnd; ++relocation) {
    if (arch::TypeOf(relocation->info) != arch::kRelativeRelocation) {
      continue;
    }
    auto* place =
        reinterpret_cast<unsigned long*>(__ehdr_start + relocation->offset);
    *place = arch::RelativeTarget(*relocation, *place, base);
  }
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_RELOCATE_HPP_
