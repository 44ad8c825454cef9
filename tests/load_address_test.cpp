// SPDX-License-Identifier: MIT
// Each program at many load addresses. A static-pie must run wherever it
// is loaded, with no relocation records: its code forms addresses from the
// program counter, and on MIPS the entry moves the GOT by the load bias.
// But qemu-user loads a static-pie at the same address every run, so a
// fix-up right for that one bias would pass every other test.
//
// So each run here is of a copy whose headers ask for every address of the
// link moved by a bias, as an executable of fixed addresses (ET_EXEC),
// which every loader maps where its headers say: qemu 7.2 maps a
// static-pie there too, but qemu 10 picks a base of its own. Its bytes are
// otherwise the program's own, and to its code that is the same as being
// loaded at that bias. loaded_at, which writes where it lies, shows that it
// was. The kernel places a static-pie itself, at a random address each run, so
// these tests are built only where an emulator runs the programs.
//
// The biases: every power of two 2^k from 2^16 up to 2^30 on a 32-bit
// target and 2^37 on a 64-bit one (below qemu's stack) that the segments'
// alignment divides, and each less that alignment (4, 8 or 64 KiB) where
// that is 2^16 or more: so
// each bit of a bias from the alignment's up is set once alone and once
// with every bit below it, and a fix-up that drops or garbles any bit, or
// a carry, fails. 43 biases on a 64-bit target, 29 on a 32-bit one. A
// test stops at the first bias that fails, as each run after it might
// wait out its deadline.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/elf_bytes.hpp"
#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/runtime_programs.hpp"
#include "tests/scratch_directory.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

const int kHighestBiasBit = kTree.elf_bits == 64 ? 37 : 30;
const bool kEntryIsDescriptor = kTree.entry_descriptor;

std::vector<std::uint64_t> Biases(std::uint64_t alignment) {
  std::vector<std::uint64_t> biases;
  for (int bit = 16; bit <= kHighestBiasBit; ++bit) {
    const std::uint64_t power = std::uint64_t{1} << bit;
    if (power < alignment) continue;
    biases.push_back(power);
    if (power > alignment && power - alignment >= std::uint64_t{1} << 16) {
      biases.push_back(power - alignment);
    }
  }
  return biases;
}

// A program's file, whose headers can be moved to ask for another address.
class ProgramImage {
 public:
  explicit ProgramImage(const char* path) : file_(ElfBytes::OfFile(path)) {}

  // Adds `bias` to the entry point and to each segment's addresses, and
  // where the entry point is a function descriptor, to its code word,
  // which the kernel moves by the load bias, none here; and makes the
  // image one of fixed addresses, which the loader maps where they say.
  void Move(std::uint64_t bias) {
    if (file_.Class() == ELFCLASS64) {
      Move<Elf64_Ehdr, Elf64_Phdr>(bias);
    } else {
      Move<Elf32_Ehdr, Elf32_Phdr>(bias);
    }
  }

  // Where the first byte of the file is mapped, by the headers: the
  // address of the ELF header.
  std::uint64_t HeaderAddress() const {
    if (file_.Class() == ELFCLASS64) {
      return HeaderAddress<Elf64_Ehdr, Elf64_Phdr>();
    }
    return HeaderAddress<Elf32_Ehdr, Elf32_Phdr>();
  }

  // The largest alignment of a load segment, which a bias must keep.
  std::uint64_t LoadAlignment() const {
    if (file_.Class() == ELFCLASS64) {
      return LoadAlignment<Elf64_Ehdr, Elf64_Phdr>();
    }
    return LoadAlignment<Elf32_Ehdr, Elf32_Phdr>();
  }

  // Writes the image as an executable file at `path`.
  void Write(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::vector<char>& bytes = file_.bytes();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    ASSERT_TRUE(file) << "cannot write " << path;
    ASSERT_EQ(chmod(path.c_str(), 0755), 0) << path;
  }

 private:
  template <typename Header, typename Segment>
  void Move(std::uint64_t bias) {
    auto header = file_.Read<Header>(0);
    if (kEntryIsDescriptor) {
      const std::size_t code_word = FileOffset<Header, Segment>(header.e_entry);
      using Word = decltype(header.e_entry);
      file_.Store(code_word,
                  static_cast<Word>(file_.Read<Word>(code_word) + bias));
    }
    header.e_entry += bias;
    header.e_type = ET_EXEC;
    file_.Store(0, header);
    ForEachSegment<Header, Segment>([&](std::size_t at, Segment segment) {
      segment.p_vaddr += bias;
      segment.p_paddr += bias;
      file_.Store(at, segment);
    });
  }

  // Where the byte at `address` lies in the file, by the load segments.
  template <typename Header, typename Segment>
  std::size_t FileOffset(std::uint64_t address) const {
    std::size_t offset = 0;
    bool found = false;
    ForEachSegment<Header, Segment>([&](std::size_t, Segment segment) {
      if (segment.p_type != PT_LOAD || address < segment.p_vaddr ||
          address - segment.p_vaddr >= segment.p_filesz) {
        return;
      }
      offset = segment.p_offset + (address - segment.p_vaddr);
      found = true;
    });
    EXPECT_TRUE(found) << "no load segment holds address " << address;
    return offset;
  }

  template <typename Header, typename Segment>
  std::uint64_t HeaderAddress() const {
    std::uint64_t address = 0;
    bool found = false;
    ForEachSegment<Header, Segment>([&](std::size_t, Segment segment) {
      if (segment.p_type != PT_LOAD || found) return;
      address = segment.p_vaddr - segment.p_offset;
      found = true;
    });
    EXPECT_TRUE(found) << "no load segment";
    return address;
  }

  template <typename Header, typename Segment>
  std::uint64_t LoadAlignment() const {
    std::uint64_t alignment = 1;
    ForEachSegment<Header, Segment>([&](std::size_t, Segment segment) {
      if (segment.p_type == PT_LOAD) {
        alignment = std::max<std::uint64_t>(alignment, segment.p_align);
      }
    });
    return alignment;
  }

  template <typename Header, typename Segment, typename Visit>
  void ForEachSegment(Visit visit) const {
    const auto header = file_.Read<Header>(0);
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
      const std::size_t at = header.e_phoff + i * sizeof(Segment);
      visit(at, file_.Read<Segment>(at));
    }
  }

  ElfBytes file_;
};

// Runs of copies of the program at `path`, each moved by a bias.
class MovedRuns {
 public:
  explicit MovedRuns(const char* path) : image_(path) {}

  std::vector<std::uint64_t> Biases() const {
    return tests::Biases(image_.LoadAlignment());
  }

  // What the copy moved by `bias` wrote, and where its headers asked for
  // its ELF header to be.
  std::pair<Outcome, std::uint64_t> Run(std::uint64_t bias) const {
    ProgramImage moved = image_;
    moved.Move(bias);
    const std::filesystem::path path = scratch_.path() / "program";
    moved.Write(path);
    return {RunBuiltProgram(path, {}), moved.HeaderAddress()};
  }

 private:
  ProgramImage image_;
  ScratchDirectory scratch_{"load-address"};
};

class LoadAddressTest : public testing::TestWithParam<Program> {};

TEST_P(LoadAddressTest, WritesItsTextAtEveryBias) {
  const MovedRuns runs(GetParam().path);
  for (const std::uint64_t bias : runs.Biases()) {
    SCOPED_TRACE(testing::Message() << "bias 0x" << std::hex << bias);
    const Outcome outcome = runs.Run(bias).first;
    EXPECT_EQ(outcome.output, GetParam().text);
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.error_output, "");
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, LoadAddressTest,
                         testing::ValuesIn(kPrograms), ProgramName);
INSTANTIATE_TEST_SUITE_P(RuntimePrograms, LoadAddressTest,
                         testing::ValuesIn(kRuntimePrograms), ProgramName);

TEST(LoadAddress, IsWhereTheHeadersAskAtEveryBias) {
  const MovedRuns runs(ProgramPath("loaded_at"));
  for (const std::uint64_t bias : runs.Biases()) {
    SCOPED_TRACE(testing::Message() << "bias 0x" << std::hex << bias);
    const auto [outcome, header_address] = runs.Run(bias);
    EXPECT_EQ(outcome.output,
              "loaded at " + std::to_string(header_address) + "\n");
    EXPECT_EQ(outcome.exit_status, 0);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace tests
