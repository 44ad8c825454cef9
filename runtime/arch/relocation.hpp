// SPDX-License-Identifier: MIT
// The two forms of a dynamic relocation record, of which an architecture's
// header names the one its linker writes as Relocation: with the addend
// in the record (Elf_Rela: x86-64, aarch64, riscv64, ppc64, s390x), or in
// the word that it relocates (Elf_Rel: i386, arm). Both are of words, so
// that one declaration serves 32-bit and 64-bit ELF alike.
#ifndef RUNTIME_ARCH_RELOCATION_HPP_
#define RUNTIME_ARCH_RELOCATION_HPP_

namespace rt::internal::arch {

struct RelocationWithAddend {
  unsigned long offset;
  unsigned long info;
  long addend;
};

struct RelocationInPlace {
  unsigned long offset;
  unsigned long info;
};

// The relocation's type: the low 32 bits of a 64-bit ELF's info word, the
// low 8 of a 32-bit one's.
inline unsigned long TypeOf(unsigned long info) {
  return sizeof info == 8 ? info & 0xffffffffUL : info & 0xffUL;
}

// What a relative relocation writes at its place, the program loaded at
// `base` (a static-pie is linked at 0): the base plus the addend, from the
// record or from the place.
inline unsigned long RelativeTarget(const RelocationWithAddend& relocation,
                                    unsigned long /*place*/,
                                    unsigned long base) {
  return base + static_cast<unsigned long>(relocation.addend);
}

inline unsigned long RelativeTarget(const RelocationInPlace& /*relocation*/,
                                    unsigned long place, unsigned long base) {
  return base + place;
}

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_RELOCATION_HPP_
