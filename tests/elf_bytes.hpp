// SPDX-License-Identifier: MIT
// An ELF file's bytes, whose structures are read and written in the
// file's own byte order, whatever the build machine's: the tests that
// read the programs run on the build machine, and a big-endian target's
// programs (mips, powerpc, s390x, ...) are read there by a little-endian
// one. Every field of a structure that <elf.h> declares is turned as a
// whole; the identification bytes, single bytes, stay as they are.
//
//   ElfBytes file(bytes);
//   auto header = file.Read<Elf32_Ehdr>(0);   // in the build machine's order
//   header.e_entry += bias;
//   file.Store(0, header);                    // in the file's again
#ifndef TESTS_ELF_BYTES_HPP_
#define TESTS_ELF_BYTES_HPP_

#include <elf.h>
#include <gtest/gtest.h>

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace tests {
namespace internal {

// Calls `visit` on each field of an ELF structure, of either class.
template <typename T, typename Visit>
  requires requires(T t) { t.e_phoff; }
void ForEachField(T& h, Visit visit) {
  visit(h.e_type), visit(h.e_machine), visit(h.e_version), visit(h.e_entry);
  visit(h.e_phoff), visit(h.e_shoff), visit(h.e_flags), visit(h.e_ehsize);
  visit(h.e_phentsize), visit(h.e_phnum), visit(h.e_shentsize);
  visit(h.e_shnum), visit(h.e_shstrndx);
}

template <typename T, typename Visit>
  requires requires(T t) { t.p_type; }
void ForEachField(T& p, Visit visit) {
  visit(p.p_type), visit(p.p_flags), visit(p.p_offset), visit(p.p_vaddr);
  visit(p.p_paddr), visit(p.p_filesz), visit(p.p_memsz), visit(p.p_align);
}

template <typename T, typename Visit>
  requires requires(T t) { t.sh_name; }
void ForEachField(T& s, Visit visit) {
  visit(s.sh_name), visit(s.sh_type), visit(s.sh_flags), visit(s.sh_addr);
  visit(s.sh_offset), visit(s.sh_size), visit(s.sh_link), visit(s.sh_info);
  visit(s.sh_addralign), visit(s.sh_entsize);
}

template <typename T, typename Visit>
  requires requires(T t) { t.st_name; }
void ForEachField(T& s, Visit visit) {
  visit(s.st_name), visit(s.st_value), visit(s.st_size), visit(s.st_shndx);
}

template <typename T, typename Visit>
  requires requires(T t) { t.d_tag; }
void ForEachField(T& d, Visit visit) {
  visit(d.d_tag), visit(d.d_un.d_val);
}

template <typename T, typename Visit>
  requires requires(T t) { t.r_info; }
void ForEachField(T& r, Visit visit) {
  visit(r.r_offset), visit(r.r_info);
  if constexpr (requires { r.r_addend; }) visit(r.r_addend);
}

// `value` with the order of its bytes reversed.
template <std::integral T>
T Reversed(T value) {
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  std::make_unsigned_t<T> reversed = 0;
  for (std::size_t i = 0; i < sizeof bits; ++i, bits >>= 8) {
    reversed =
        static_cast<std::make_unsigned_t<T>>((reversed << 8) | (bits & 0xff));
  }
  return static_cast<T>(reversed);
}

// A structure with the order of the bytes of each of its fields reversed.
template <typename T>
T Reversed(T value) {
  ForEachField(value, [](auto& field) { field = Reversed(field); });
  return value;
}

}  // namespace internal

class ElfBytes {
 public:
  explicit ElfBytes(std::vector<char> bytes) : bytes_(std::move(bytes)) {}

  // The bytes of the file at `path`; none where it cannot be read.
  static ElfBytes OfFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return ElfBytes({std::istreambuf_iterator<char>(file), {}});
  }

  const std::vector<char>& bytes() const { return bytes_; }
  // The identification's class byte, ELFCLASS32 or ELFCLASS64, or
  // ELFCLASSNONE in a file too short for one.
  unsigned char Class() const { return Identification(EI_CLASS); }

  // Whether [at, at + size) lies inside the file.
  bool Holds(std::size_t at, std::size_t size) const {
    return at <= bytes_.size() && size <= bytes_.size() - at;
  }

  // The T at `at`, in the build machine's byte order; where the file ends
  // before its end, all zeros, and the test fails.
  template <typename T>
  T Read(std::size_t at) const {
    T value{};
    if (!Holds(at, sizeof value)) {
      ADD_FAILURE() << "the file ends before byte " << at + sizeof value;
      return value;
    }
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    return Turned(value);
  }

  // Writes `value` at `at`, in the file's byte order; where the file ends
  // before its end, nothing, and the test fails.
  template <typename T>
  void Store(std::size_t at, const T& value) {
    if (!Holds(at, sizeof value)) {
      ADD_FAILURE() << "the file ends before byte " << at + sizeof value;
      return;
    }
    const T turned = Turned(value);
    std::memcpy(bytes_.data() + at, &turned, sizeof turned);
  }

 private:
  unsigned char Identification(std::size_t index) const {
    return index < bytes_.size() ? static_cast<unsigned char>(bytes_[index])
                                 : ELFCLASSNONE;
  }

  template <typename T>
  T Turned(const T& value) const {
    constexpr unsigned char kOwnOrder =
        std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    return Identification(EI_DATA) == kOwnOrder ? value
                                                : internal::Reversed(value);
  }

  std::vector<char> bytes_;
};

}  // namespace tests

#endif  // TESTS_ELF_BYTES_HPP_
