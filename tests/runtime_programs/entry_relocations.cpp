// SPDX-License-Identifier: MIT
// Where the entry applies the relocation records (RT_ARCH_ENTRY_RELOCATES),
// reads each record's place and writes how many do not hold what the
// entry must write there (arch::EntryTarget). Nothing else reads every
// place: ppc64's records are function descriptors, which no call here
// reads, so an entry that skipped the last record, left out the load bias
// or took the addend from the wrong field would pass every other test; a
// call through a function pointer would then jump to an unrelocated
// address. Run at every bias of the load-address test.
#include "runtime/internal/relocate.hpp"
#include "runtime/write_line.hpp"

int main() {
  namespace arch = rt::internal::arch;
  const auto base = reinterpret_cast<unsigned long>(__ehdr_start);
  long records = 0;
  long wrong = 0;
  for (const arch::Relocation* relocation = RuntimeRelocations;
       relocation != RuntimeRelocationsEnd; ++relocation) {
    ++records;
    const auto* place = reinterpret_cast<const volatile unsigned long*>(
        __ehdr_start + relocation->offset);
    if (*place != arch::EntryTarget(*relocation, base)) ++wrong;
  }
  // Every program here has records, so none would mean the test is empty.
  if (records == 0) {
    static_cast<void>(rt::WriteLine("no relocation record"));
  } else {
    static_cast<void>(rt::WriteLine("places that are wrong:", wrong));
  }
}
