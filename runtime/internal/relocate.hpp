// SPDX-License-Identifier: MIT
// The start's one relocation step, in every build type but the shipped
// one, Release. There, g++ at -O0 on aarch64, riscv64, ppc64le and s390x,
// at -Os on m68k, and at -O2 and -Os on alpha and sparc64, copies a constant
// that holds addresses (a format's pieces, a text literal) from a table
// in the data, each word of which needs the load bias added: so the start
// adds it to each word that a relative relocation names, before any is
// read. The table's bounds come from the link (relocations.ld). The
// shipped build forms every address from the program counter and has no
// relocation records, which the ELF test holds on every architecture but
// three; it carries no relocation step, which would cost instructions even
// with nothing to do. The three are 32-bit powerpc and hppa, which have no
// addressing of data relative to the program counter, and ppc64, whose
// function descriptors hold addresses: their entries apply every build's
// relocations themselves.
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

// Where the entry relocates, in every build, there is nothing left to do.
#if defined(RT_ARCH_ENTRY_RELOCATES)
inline constexpr bool kEntryRelocates = true;
#else
inline constexpr bool kEntryRelocates = false;
#endif

#if RUNTIME_SHIPPED_BUILD || defined(RT_ARCH_ENTRY_RELOCATES)
inline constexpr bool kStartRelocates = false;
#else
inline constexpr bool kStartRelocates = arch::kRelativeRelocation != 0;
#endif

// Applies every relative relocation, and no other: the ELF test holds that
// a program has no other kind but none at all (R_*_NONE).
inline void ApplyRelativeRelocations() {
  if constexpr (kStartRelocates) {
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
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_RELOCATE_HPP_
