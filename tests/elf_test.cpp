// SPDX-License-Identifier: MIT
// Each program is a static-pie that the kernel can start with nothing to do:
// no interpreter, no libraries, no relocations, and no memory that is both
// writable and executable.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/programs.hpp"
#include "tests/runtime_programs.hpp"

namespace tests {
namespace {

// Reads a program of the class that the build targets (ELFCLASS32 or
// ELFCLASS64), and holds its segments and dynamic entries in the 64-bit
// structures, each field widened, so that every test reads either class.
class ElfTest : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    std::ifstream file(GetParam().path, std::ios::binary);
    image_.assign(std::istreambuf_iterator<char>(file), {});
    ASSERT_GE(image_.size(), std::size_t{EI_NIDENT});
    ASSERT_EQ(std::memcmp(image_.data(), ELFMAG, SELFMAG), 0);
    ASSERT_EQ(image_[EI_CLASS], TARGET_ELF_CLASS);
    if (TARGET_ELF_CLASS == ELFCLASS64) {
      Parse<Elf64_Ehdr, Elf64_Phdr, Elf64_Dyn>();
    } else {
      Parse<Elf32_Ehdr, Elf32_Phdr, Elf32_Dyn>();
    }
  }

  template <typename Header, typename ProgramHeader, typename Dynamic>
  void Parse() {
    ASSERT_GE(image_.size(), sizeof(Header));
    const auto header = Read<Header>(0);
    type_ = header.e_type;
    machine_ = header.e_machine;
    ASSERT_EQ(header.e_phentsize, sizeof(ProgramHeader));
    ASSERT_LE(header.e_phoff + header.e_phnum * sizeof(ProgramHeader),
              image_.size());
    for (int i = 0; i < header.e_phnum; ++i) {
      const auto segment =
          Read<ProgramHeader>(header.e_phoff + i * sizeof(ProgramHeader));
      segments_.push_back({.p_type = segment.p_type,
                           .p_flags = segment.p_flags,
                           .p_offset = segment.p_offset,
                           .p_vaddr = segment.p_vaddr,
                           .p_paddr = segment.p_paddr,
                           .p_filesz = segment.p_filesz,
                           .p_memsz = segment.p_memsz,
                           .p_align = segment.p_align});
    }
    const Elf64_Phdr* dynamic = Segment(PT_DYNAMIC);
    if (dynamic == nullptr) return;
    ASSERT_LE(dynamic->p_offset + dynamic->p_filesz, image_.size());
    for (std::size_t at = 0; at + sizeof(Dynamic) <= dynamic->p_filesz;
         at += sizeof(Dynamic)) {
      const auto entry = Read<Dynamic>(dynamic->p_offset + at);
      if (entry.d_tag == DT_NULL) break;
      dynamic_.push_back(
          {.d_tag = entry.d_tag, .d_un = {.d_val = entry.d_un.d_val}});
    }
  }

  template <typename T>
  T Read(std::size_t offset) const {
    T value;
    std::memcpy(&value, image_.data() + offset, sizeof value);
    return value;
  }

  const Elf64_Phdr* Segment(Elf64_Word type) const {
    for (const Elf64_Phdr& segment : segments_) {
      if (segment.p_type == type) return &segment;
    }
    return nullptr;
  }

  std::vector<char> image_;
  Elf64_Half type_ = ET_NONE;
  Elf64_Half machine_ = EM_NONE;
  std::vector<Elf64_Phdr> segments_;
  std::vector<Elf64_Dyn> dynamic_;
};

TEST_P(ElfTest, IsAPositionIndependentExecutableWithNoInterpreter) {
  EXPECT_EQ(type_, ET_DYN);
  EXPECT_EQ(machine_, TARGET_ELF_MACHINE);
  EXPECT_EQ(Segment(PT_INTERP), nullptr);
  bool marked_pie = false;
  for (const Elf64_Dyn& entry : dynamic_) {
    if (entry.d_tag == DT_FLAGS_1)
      marked_pie = (entry.d_un.d_val & DF_1_PIE) != 0;
  }
  EXPECT_TRUE(marked_pie);
}

TEST_P(ElfTest, HasANonExecutableStack) {
  const Elf64_Phdr* stack = Segment(PT_GNU_STACK);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->p_flags & PF_X, 0U);
}

// What the link options promise: the code and its constants in one
// segment, the little that is writable in another, and nothing else to map
// (no RELRO segment, whose page alignment alone would double the size).
// What the kernel maps fits in one page; debug information and symbols,
// which it does not map, are not counted.
TEST_P(ElfTest, LoadsOneCodeAndOneDataSegmentAndFitsInAPage) {
  std::vector<Elf64_Word> loads;
  Elf64_Off mapped_end = 0;
  for (const Elf64_Phdr& segment : segments_) {
    if (segment.p_type != PT_LOAD) continue;
    loads.push_back(segment.p_flags);
    mapped_end = std::max(mapped_end, segment.p_offset + segment.p_filesz);
  }
  EXPECT_EQ(loads, (std::vector<Elf64_Word>{PF_R | PF_X, PF_R | PF_W}));
  EXPECT_EQ(Segment(PT_GNU_RELRO), nullptr);
  EXPECT_LE(mapped_end, 4096U);
}

TEST_P(ElfTest, HasNoSegmentBothWritableAndExecutable) {
  for (const Elf64_Phdr& segment : segments_) {
    if (segment.p_type != PT_LOAD) continue;
    EXPECT_NE(segment.p_flags & (PF_W | PF_X), PF_W | PF_X)
        << "segment at offset " << segment.p_offset;
  }
}

// A table's tag alone says nothing: riscv64's linker writes an empty
// DT_RELA. What matters is that no table has an entry.
TEST_P(ElfTest, NeedsNoLibraryAndNoRelocation) {
  for (const Elf64_Dyn& entry : dynamic_) {
    switch (entry.d_tag) {
      case DT_NEEDED:
      case DT_TEXTREL:
        ADD_FAILURE() << "dynamic entry with tag " << entry.d_tag;
        break;
      case DT_RELASZ:
      case DT_RELSZ:
      case DT_RELRSZ:
      case DT_PLTRELSZ:
        EXPECT_EQ(entry.d_un.d_val, 0U) << "tag " << entry.d_tag;
        break;
      default:
        break;
    }
  }
}

// Only MIPS has these tags: there code reaches its data and functions
// through the GOT, whose local entries the entry moves by the load bias
// itself, reading their count from the dynamic table with no end check. A
// global entry would need a dynamic loader to bind it.
TEST_P(ElfTest, HasNoGlobalGotEntry) {
  std::optional<Elf64_Xword> local_entries;
  std::optional<Elf64_Xword> first_global;
  std::optional<Elf64_Xword> symbols;
  for (const Elf64_Dyn& entry : dynamic_) {
    if (entry.d_tag == DT_MIPS_LOCAL_GOTNO) local_entries = entry.d_un.d_val;
    if (entry.d_tag == DT_MIPS_GOTSYM) first_global = entry.d_un.d_val;
    if (entry.d_tag == DT_MIPS_SYMTABNO) symbols = entry.d_un.d_val;
  }
  EXPECT_EQ(local_entries.has_value(), first_global.has_value());
  EXPECT_EQ(first_global.has_value(), symbols.has_value());
  if (first_global && symbols) {
    EXPECT_GE(*first_global, *symbols);
  }
}

// The start runs no static constructor or destructor; a program that has
// one would be wrong without a word.
TEST_P(ElfTest, HasNoStaticConstructorOrDestructor) {
  for (const Elf64_Dyn& entry : dynamic_) {
    switch (entry.d_tag) {
      case DT_INIT:
      case DT_INIT_ARRAY:
      case DT_PREINIT_ARRAY:
        ADD_FAILURE() << "a static constructor would never run (dynamic tag "
                      << entry.d_tag << ")";
        break;
      case DT_FINI:
      case DT_FINI_ARRAY:
        ADD_FAILURE() << "a static destructor would never run (dynamic tag "
                      << entry.d_tag << ")";
        break;
      default:
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ElfTest, testing::ValuesIn(kPrograms),
                         ProgramName);
INSTANTIATE_TEST_SUITE_P(RuntimePrograms, ElfTest,
                         testing::ValuesIn(kRuntimePrograms), ProgramName);

}  // namespace
}  // namespace tests
