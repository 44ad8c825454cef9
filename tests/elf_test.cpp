// SPDX-License-Identifier: MIT
// Each program is a static-pie that the kernel can start with nothing to do:
// no interpreter, no libraries, no relocations, and no memory that is both
// writable and executable.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/applicable.hpp"
#include "tests/elf_bytes.hpp"
#include "tests/programs.hpp"
#include "tests/run_program.hpp"
#include "tests/runtime_programs.hpp"
#include "tests/tested_tree.hpp"

namespace tests {
namespace {

const bool kShippedBuild = kTree.shipped;
const bool kGotFixup = kTree.got_fixup;
// The relocations that the target's start or entry applies, as its
// architecture header states them (the build holds the two alike): the
// entry in every build where it relocates, the relocating start in any
// other where the architecture has such records.
const unsigned long kRelativeRelocation = kTree.relative_relocation;
const bool kEntryRelocates = kTree.entry_relocates;
const bool kStartRelocates = !kEntryRelocates && kRelativeRelocation != 0;
// The name of a cross build's toolchain file (cmake/toolchains/NAME.cmake), the
// port that it builds for, where a machine has several ports. What the compiler
// made is held to it, not to anything that the toolchain file's triplet
// decides.
const std::string_view kToolchain = kTree.toolchain;
const int kElfClass = kTree.elf_bits == 64 ? ELFCLASS64 : ELFCLASS32;

// Reads a program of the class that the build targets (ELFCLASS32 or
// ELFCLASS64), in its own byte order, and holds its segments and dynamic
// entries in the 64-bit structures, each field widened, so that every test
// reads either class.
class ElfTest : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    image_ = ElfBytes::OfFile(GetParam().path);
    ASSERT_GE(image_.bytes().size(), std::size_t{EI_NIDENT});
    ASSERT_EQ(std::memcmp(image_.bytes().data(), ELFMAG, SELFMAG), 0);
    ASSERT_EQ(image_.Class(), kElfClass);
    if (kElfClass == ELFCLASS64) {
      Parse<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr, Elf64_Sym, Elf64_Dyn, Elf64_Rel,
            Elf64_Rela>();
    } else {
      Parse<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr, Elf32_Sym, Elf32_Dyn, Elf32_Rel,
            Elf32_Rela>();
    }
  }

  template <typename Header, typename ProgramHeader, typename SectionHeader,
            typename Symbol, typename Dynamic, typename Rel, typename Rela>
  void Parse() {
    ASSERT_GE(image_.bytes().size(), sizeof(Header));
    const auto header = image_.Read<Header>(0);
    type_ = header.e_type;
    machine_ = header.e_machine;
    flags_ = header.e_flags;
    entry_ = header.e_entry;
    ASSERT_EQ(header.e_phentsize, sizeof(ProgramHeader));
    ASSERT_LE(header.e_phoff + header.e_phnum * sizeof(ProgramHeader),
              image_.bytes().size());
    for (int i = 0; i < header.e_phnum; ++i) {
      const auto segment = image_.Read<ProgramHeader>(
          header.e_phoff + i * sizeof(ProgramHeader));
      segments_.push_back({.p_type = segment.p_type,
                           .p_flags = segment.p_flags,
                           .p_offset = segment.p_offset,
                           .p_vaddr = segment.p_vaddr,
                           .p_paddr = segment.p_paddr,
                           .p_filesz = segment.p_filesz,
                           .p_memsz = segment.p_memsz,
                           .p_align = segment.p_align});
    }
    ReadSectionSizes<SectionHeader>(header);
    ReadSymbolNames<SectionHeader, Symbol>(header);
    const Elf64_Phdr* dynamic = Segment(PT_DYNAMIC);
    if (dynamic == nullptr) return;
    ASSERT_LE(dynamic->p_offset + dynamic->p_filesz, image_.bytes().size());
    for (std::size_t at = 0; at + sizeof(Dynamic) <= dynamic->p_filesz;
         at += sizeof(Dynamic)) {
      const auto entry = image_.Read<Dynamic>(dynamic->p_offset + at);
      if (entry.d_tag == DT_NULL) break;
      dynamic_.push_back(
          {.d_tag = entry.d_tag, .d_un = {.d_val = entry.d_un.d_val}});
    }
    std::map<Elf64_Sxword, Elf64_Xword> values;
    for (const Elf64_Dyn& entry : dynamic_) {
      values[entry.d_tag] = entry.d_un.d_val;
    }
    ReadRelocations<Rela>(values, DT_RELA, DT_RELASZ);
    ReadRelocations<Rel>(values, DT_REL, DT_RELSZ);
    if (values[DT_PLTREL] == DT_RELA) {
      ReadRelocations<Rela>(values, DT_JMPREL, DT_PLTRELSZ);
    } else {
      ReadRelocations<Rel>(values, DT_JMPREL, DT_PLTRELSZ);
    }
  }

  template <typename SectionHeader, typename Header>
  SectionHeader SectionAt(const Header& header, std::size_t index) const {
    return image_.Read<SectionHeader>(header.e_shoff +
                                      index * sizeof(SectionHeader));
  }

  // Each section's size by its name, from the section headers, which
  // stripping keeps.
  template <typename SectionHeader, typename Header>
  void ReadSectionSizes(const Header& header) {
    if (header.e_shnum == 0) return;
    ASSERT_EQ(header.e_shentsize, sizeof(SectionHeader));
    ASSERT_LE(header.e_shoff + header.e_shnum * sizeof(SectionHeader),
              image_.bytes().size());
    ASSERT_LT(header.e_shstrndx, header.e_shnum);
    const auto names = SectionAt<SectionHeader>(header, header.e_shstrndx);
    ASSERT_LE(names.sh_offset + names.sh_size, image_.bytes().size());
    const std::string_view name_table(image_.bytes().data() + names.sh_offset,
                                      names.sh_size);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
      const auto entry = SectionAt<SectionHeader>(header, i);
      ASSERT_LT(entry.sh_name, name_table.size());
      const std::string_view name = name_table.substr(entry.sh_name);
      section_sizes_[std::string(name.substr(0, name.find('\0')))] =
          entry.sh_size;
    }
  }

  // The symbol table's names and their values, where there is one: the
  // build tree's programs keep theirs. Read after the section sizes, which
  // check the section headers.
  template <typename SectionHeader, typename Symbol, typename Header>
  void ReadSymbolNames(const Header& header) {
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
      const auto symbols = SectionAt<SectionHeader>(header, i);
      if (symbols.sh_type != SHT_SYMTAB) continue;
      ASSERT_LT(symbols.sh_link, header.e_shnum);
      ReadSymbolTable<Symbol>(
          symbols, SectionAt<SectionHeader>(header, symbols.sh_link));
    }
  }

  template <typename Symbol, typename SectionHeader>
  void ReadSymbolTable(const SectionHeader& symbols,
                       const SectionHeader& strings) {
    ASSERT_LE(symbols.sh_offset + symbols.sh_size, image_.bytes().size());
    ASSERT_LE(strings.sh_offset + strings.sh_size, image_.bytes().size());
    const std::string_view table(image_.bytes().data() + strings.sh_offset,
                                 strings.sh_size);
    for (std::size_t at = 0; at + sizeof(Symbol) <= symbols.sh_size;
         at += sizeof(Symbol)) {
      const auto symbol = image_.Read<Symbol>(symbols.sh_offset + at);
      ASSERT_LT(symbol.st_name, table.size());
      const std::string_view name = table.substr(symbol.st_name);
      symbols_.emplace(name.substr(0, name.find('\0')), symbol.st_value);
    }
  }

  // The info word of each record of the table at the address that `table`
  // tags, `size` bytes long.
  template <typename Record>
  void ReadRelocations(std::map<Elf64_Sxword, Elf64_Xword>& values,
                       Elf64_Sxword table, Elf64_Sxword size) {
    if (values[size] == 0) return;
    const std::optional<Elf64_Off> offset = OffsetOf(values[table]);
    if (!offset.has_value()) {
      ADD_FAILURE() << "table with tag " << table;
      return;
    }
    ASSERT_LE(*offset + values[size], image_.bytes().size());
    for (Elf64_Xword at = 0; at + sizeof(Record) <= values[size];
         at += sizeof(Record)) {
      relocation_infos_.push_back(image_.Read<Record>(*offset + at).r_info);
    }
  }

  // Where in the file the loaded address `address` comes from.
  std::optional<Elf64_Off> OffsetOf(Elf64_Addr address) const {
    for (const Elf64_Phdr& segment : segments_) {
      if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
          address < segment.p_vaddr + segment.p_filesz) {
        return address - segment.p_vaddr + segment.p_offset;
      }
    }
    return std::nullopt;
  }

  const Elf64_Phdr* Segment(Elf64_Word type) const {
    for (const Elf64_Phdr& segment : segments_) {
      if (segment.p_type == type) return &segment;
    }
    return nullptr;
  }

  ElfBytes image_{{}};
  Elf64_Half type_ = ET_NONE;
  Elf64_Half machine_ = EM_NONE;
  Elf64_Word flags_ = 0;
  Elf64_Addr entry_ = 0;
  std::vector<Elf64_Phdr> segments_;
  std::vector<Elf64_Dyn> dynamic_;
  std::vector<Elf64_Xword> relocation_infos_;
  std::map<std::string, Elf64_Xword, std::less<>> section_sizes_;
  std::map<std::string, Elf64_Addr, std::less<>> symbols_;
};

// The parts of `text` between the `separator`s.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(separator, at), text.size());
    parts.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// A program's code (of `symbol`'s alone, where one is named) as the
// target's objdump writes it: each instruction where it lies, without its
// address or a symbol's name after it, each run of blanks one blank, no
// '#' and none of the braces that group instructions into a bundle ("ta
// 0x6d", "svc 0x0"); and the places that code is entered other than by
// falling through, each symbol's start and each place that an instruction
// names ("<RuntimeStart+0x18c>").
struct Code {
  std::vector<std::uint64_t> addresses;
  std::vector<std::string> instructions;
  std::set<std::uint64_t> entered;
};
// A line of objdump's disassembly, read: the address that it starts with
// (a symbol's start, "0000000000000340 <RuntimeStart>:", or an
// instruction's, "  4d4:"), the instruction's text, and the place that
// the line names between '<' and '>', if any.
struct DisassemblyLine {
  bool symbol_start = false;
  std::uint64_t address = 0;
  std::string instruction;
  std::string place;
};

bool IsHex(std::string_view text) {
  return !text.empty() &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<DisassemblyLine> ReadDisassemblyLine(std::string line) {
  std::erase(line, '#');
  DisassemblyLine read;
  const std::size_t opening = line.find('<');
  const std::size_t closing = line.find('>', opening);
  if (opening != std::string::npos && closing != std::string::npos) {
    read.place = line.substr(opening + 1, closing - opening - 1);
  }
  std::istringstream words(line);
  std::string address;
  words >> address;
  if (IsHex(address) && line.ends_with(">:")) {
    read.symbol_start = true;
    read.address = std::stoull(address, nullptr, 16);
    return read;
  }
  if (!address.ends_with(':') ||
      !IsHex(std::string_view(address).substr(0, address.size() - 1))) {
    return std::nullopt;
  }
  read.address = std::stoull(address, nullptr, 16);
  for (std::string word; words >> word && !word.starts_with('<');) {
    if (word == "{" || word == "}") continue;
    read.instruction += (read.instruction.empty() ? "" : " ") + word;
  }
  if (read.instruction.empty()) return std::nullopt;
  return read;
}

// Where "NAME+0xOFFSET" or "NAME" lies, given each symbol's start, if
// the symbol is one of them.
std::optional<std::uint64_t> PlaceAddress(
    const std::string& place,
    const std::map<std::string, std::uint64_t, std::less<>>& starts) {
  const std::size_t plus = place.find("+0x");
  const auto start = starts.find(place.substr(0, plus));
  if (start == starts.end()) return std::nullopt;
  return start->second +
         (plus == std::string::npos
              ? 0
              : std::stoull(place.substr(plus + 3), nullptr, 16));
}

Code Disassembly(const char* path, const std::string& symbol = "") {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = {
      symbol.empty() ? "--disassemble" : "--disassemble=" + symbol,
      "--no-show-raw-insn", path};
  options.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C"};
  options.time_limit = kToolTimeLimit;
  const Outcome outcome = RunProgram(kTree.objdump, options);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error_output;
  Code code;
  std::map<std::string, std::uint64_t, std::less<>> starts;
  std::vector<std::string> places;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    const std::optional<DisassemblyLine> read = ReadDisassemblyLine(line);
    if (!read) continue;
    if (read->symbol_start) {
      starts.emplace(read->place, read->address);
      code.entered.insert(read->address);
      continue;
    }
    code.addresses.push_back(read->address);
    code.instructions.push_back(read->instruction);
    if (!read->place.empty()) places.push_back(read->place);
  }
  for (const std::string& place : places) {
    if (const auto address = PlaceAddress(place, starts)) {
      code.entered.insert(*address);
    }
  }
  return code;
}

// The instructions of Disassembly(path, symbol).
std::vector<std::string> Instructions(const char* path,
                                      const std::string& symbol = "") {
  return Disassembly(path, symbol).instructions;
}

// Whether `instruction` is one of `forms`, a form that ends in '*' taking
// any operands.
bool IsOneOf(const std::string& instruction,
             const std::vector<std::string>& forms) {
  return std::any_of(forms.begin(), forms.end(), [&](std::string_view form) {
    return form.ends_with('*')
               ? instruction.starts_with(form.substr(0, form.size() - 1))
               : instruction == form;
  });
}

// An instruction's mnemonic: "svc" of "svc 0x0".
std::string Mnemonic(const std::string& instruction) {
  return instruction.substr(0, instruction.find(' '));
}

// Whether `instruction` enters the kernel (RUNTIME_ARCH_KERNEL_ENTRIES).
bool EntersTheKernel(const std::string& instruction) {
  static const std::vector<std::string> entries =
      Split(kTree.kernel_entries, '|');
  return IsOneOf(Mnemonic(instruction), entries);
}

// The program enters the kernel by the architecture's system call
// instruction alone, and does: any other instruction that enters it, such
// as a trap into another table, which qemu-user may take as the right one
// (sparc64's), would reach the kernel with other numbers.
TEST_P(ElfTest, EntersTheKernelByItsSystemCallInstructionAlone) {
  const std::vector<std::string> system_call =
      Split(kTree.syscall_instruction, '|');
  int system_calls = 0;
  for (const std::string& instruction : Instructions(GetParam().path)) {
    if (!EntersTheKernel(instruction)) continue;
    EXPECT_TRUE(IsOneOf(instruction, system_call)) << instruction;
    ++system_calls;
  }
  EXPECT_GT(system_calls, 0) << "no " << kTree.syscall_instruction;
}

// An instruction's first operand and its last: "sp" and "-8" of
// "sub sp,sp,-8"; the last is "" where it has one operand or none.
struct Operands {
  std::string first;
  std::string last;
};
Operands FirstAndLastOperands(const std::string& instruction) {
  const std::size_t at = instruction.find(' ');
  if (at == std::string::npos) return {};
  const std::string operands = instruction.substr(at + 1);
  const std::size_t first_end = operands.find(',');
  if (first_end == std::string::npos) return {operands, ""};
  return {operands.substr(0, first_end),
          operands.substr(operands.rfind(',') + 1)};
}

// The registers of `instruction`'s operands, of those in `registers`, in
// order: the first operand's, if any, first.
std::vector<std::string> OperandRegisters(
    const std::string& instruction, const std::vector<std::string>& registers) {
  std::vector<std::string> found;
  const std::size_t operands = instruction.find(' ');
  if (operands == std::string::npos) return found;
  std::string word;
  for (const char c : instruction.substr(operands) + ' ') {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '$' ||
        c == '%' || c == '_' || c == '.') {
      word += c;
      continue;
    }
    if (std::ranges::count(registers, word) != 0) found.push_back(word);
    word.clear();
  }
  return found;
}

// What the kernel may change at a system call comes back changed, so the
// code keeps no value across a trap in such a register: from each trap to
// the first branch, or to the first place that other code enters (all
// there is after a trap that does not return), no instruction reads one
// before another writes it. A store reads its first operand and every
// other instruction writes it; a branch reads every operand. qemu-user keeps
// those registers as they were, so only the code shows a value kept in one.
const Applicability kKernelChangesRegisters(
    kTree.kernel_changes[0] != '\0',
    "*/ElfTest.KeepsNoValueAcrossATrapInWhatTheKernelChanges/*");
// The registers of `changed` that the code from the instruction at
// `after` on reads before writing them, up to its first branch or the
// first place that other code enters, each with the instruction that
// reads it.
std::vector<std::pair<std::string, std::string>> ReadsBeforeWrites(
    const Code& program, std::size_t after,
    const std::vector<std::string>& changed) {
  const std::vector<std::string> stores = Split(kTree.stores, '|');
  const std::vector<std::string> branches = Split(kTree.branches, '|');
  std::vector<std::string> unwritten = changed;
  std::vector<std::pair<std::string, std::string>> reads;
  for (std::size_t at = after; at < program.instructions.size(); ++at) {
    if (program.entered.contains(program.addresses[at])) break;
    const std::string& instruction = program.instructions[at];
    const std::string mnemonic = Mnemonic(instruction);
    const bool branch = IsOneOf(mnemonic, branches);
    std::vector<std::string> read = OperandRegisters(instruction, changed);
    const bool writes_first =
        !branch && !IsOneOf(mnemonic, stores) && !read.empty() &&
        FirstAndLastOperands(instruction).first == read.front();
    if (writes_first) {
      std::erase(unwritten, read.front());
      read.erase(read.begin());
    }
    for (const std::string& reg : read) {
      if (std::ranges::count(unwritten, reg) != 0) {
        reads.emplace_back(reg, instruction);
      }
    }
    if (branch) break;
  }
  return reads;
}

TEST_P(ElfTest, KeepsNoValueAcrossATrapInWhatTheKernelChanges) {
  const std::vector<std::string> changed = Split(kTree.kernel_changes, '|');
  const Code program = Disassembly(GetParam().path);
  int traps = 0;
  for (std::size_t at = 0; at < program.instructions.size(); ++at) {
    const std::string& trap = program.instructions[at];
    if (!EntersTheKernel(trap)) continue;
    ++traps;
    for (const auto& [reg, instruction] :
         ReadsBeforeWrites(program, at + 1, changed)) {
      ADD_FAILURE() << "\"" << instruction << "\" reads " << reg
                    << ", which the kernel may have changed at \"" << trap
                    << "\"";
    }
  }
  EXPECT_GT(traps, 0) << "no " << kTree.kernel_entries;
}

// The integer that `text` writes, in decimal or in hexadecimal after
// "0x", either after a '-', or none.
std::optional<long long> Integer(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const bool hexadecimal = text.starts_with("0x");
  if (hexadecimal) text.remove_prefix(2);
  long long value = 0;
  const auto [end, error] = std::from_chars(
      text.data(), text.data() + text.size(), value, hexadecimal ? 16 : 10);
  if (text.empty() || error != std::errc() ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// The entry leaves the stack as the ABI asks of a caller before it calls
// the start: it reserves the bytes that the callee may write below the
// kernel's stack pointer (s390's register save area), and keeps the
// kernel's alignment. Each instruction of _start that writes the stack
// pointer adds an immediate to it, or subtracts one where its mnemonic
// says "sub"; where nothing runs the programs, nothing else shows either.
const Applicability kEntryReservesStack(
    kTree.stack_pointer[0] != '\0',
    "*/ElfTest.ReservesWhatTheAbiAsksBeforeTheStart/*");
TEST_P(ElfTest, ReservesWhatTheAbiAsksBeforeTheStart) {
  long long moved = 0;
  for (const std::string& instruction :
       Instructions(GetParam().path, "_start")) {
    const Operands operands = FirstAndLastOperands(instruction);
    if (operands.first != kTree.stack_pointer) continue;
    const std::optional<long long> by = Integer(operands.last);
    if (!by) {
      ADD_FAILURE() << "\"" << instruction << "\" moves the stack pointer by "
                    << "what no immediate says";
      continue;
    }
    moved += instruction.starts_with("sub") ? -*by : *by;
  }
  EXPECT_EQ(-moved, kTree.entry_reserves);
}

// Each system call's number and arguments reach the registers that the
// trap reads, in order: trap_arguments' calls carry constants that no
// other code does, which the code loads into the argument registers before
// its trap, and the number register is loaded before every trap. Read in
// the shipped build, where the start takes in main and the calls, whole.
// Where nothing runs the programs, only the code shows arguments swapped
// or a number in the wrong register.
const Applicability kTrapArguments(
    kShippedBuild&& kTree.argument_registers[0] != '\0',
    "TrapArguments.ReachTheRegistersThatTheTrapReads");
TEST(TrapArguments, ReachTheRegistersThatTheTrapReads) {
  const std::vector<std::string> arguments =
      Split(kTree.argument_registers, '|');
  // Not in steps, which a compiler might form from one another.
  const std::vector<std::vector<long long>> calls = {{71, 52, 93},
                                                     {81, 66, 47, 84}};
  std::vector<std::vector<long long>> found;
  const std::vector<std::string> code =
      Instructions(ProgramPath("trap_arguments"), "RuntimeStart");
  auto since_trap = code.begin();
  for (auto trap = code.begin(); trap != code.end(); ++trap) {
    if (!EntersTheKernel(*trap)) continue;
    std::vector<long long> loaded(arguments.size(), -1);
    bool number_loaded = false;
    for (auto before = since_trap; before != trap; ++before) {
      const Operands operands = FirstAndLastOperands(*before);
      number_loaded |= operands.first == kTree.number_register;
      const auto argument = std::ranges::find(arguments, operands.first);
      if (argument == arguments.end()) continue;
      loaded[argument - arguments.begin()] =
          Integer(operands.last).value_or(-1);
    }
    if (kTree.number_register[0] != '\0') {
      EXPECT_TRUE(number_loaded) << "nothing loads " << kTree.number_register
                                 << " before \"" << *trap << "\"";
    }
    found.push_back(loaded);
    since_trap = trap + 1;
  }
  for (const std::vector<long long>& call : calls) {
    EXPECT_TRUE(std::ranges::any_of(
        found,
        [&](const auto& loaded) {
          return std::equal(call.begin(), call.end(), loaded.begin());
        }))
        << "no trap has its arguments " << testing::PrintToString(call)
        << " in " << kTree.argument_registers << "; the traps have "
        << testing::PrintToString(found);
  }
}

// Where the kernel's convention follows each trap with instructions of its
// own (sh4's five `or r0, r0`), every trap in the program has them.
const Applicability kPadsTraps(kTree.trap_padding[0] != '\0',
                               "*/ElfTest.PadsEveryTrapAsTheKernelAsks/*");
TEST_P(ElfTest, PadsEveryTrapAsTheKernelAsks) {
  const std::vector<std::string> padding = Split(kTree.trap_padding, '|');
  const std::vector<std::string> code = Instructions(GetParam().path);
  int traps = 0;
  for (auto trap = code.begin(); trap != code.end(); ++trap) {
    if (!EntersTheKernel(*trap)) continue;
    ++traps;
    const auto after = trap + 1;
    const std::size_t left = code.end() - after;
    const std::vector<std::string> followed(
        after,
        after + static_cast<std::ptrdiff_t>(std::min(left, padding.size())));
    EXPECT_EQ(followed, padding) << "after \"" << *trap << "\"";
  }
  EXPECT_GT(traps, 0) << "no " << kTree.kernel_entries;
}

TEST_P(ElfTest, IsAPositionIndependentExecutableWithNoInterpreter) {
  EXPECT_EQ(type_, ET_DYN);
  EXPECT_EQ(machine_, kTree.elf_machine);
  EXPECT_EQ(Segment(PT_INTERP), nullptr);
  bool marked_pie = false;
  for (const Elf64_Dyn& entry : dynamic_) {
    if (entry.d_tag == DT_FLAGS_1)
      marked_pie = (entry.d_un.d_val & DF_1_PIE) != 0;
  }
  EXPECT_TRUE(marked_pie);
}

// The kernel enters where the header says: the run time's _start, which
// the link names as the entry, where a wrong link would enter the start
// of the code instead, which nothing else here shows for a program that
// nothing runs. Read from the build tree's programs, which keep their
// symbols.
TEST_P(ElfTest, EntersAtTheRunTimesStart) {
  const auto start = symbols_.find("_start");
  ASSERT_NE(start, symbols_.end()) << "no _start among the symbols";
  EXPECT_EQ(entry_, start->second);
}

// The unwind tables' records as readelf writes them: the return address's
// column of each CIE by its offset, and each FDE's first address with its
// instructions, and its CIE's.
struct FrameRecords {
  std::map<std::uint64_t, std::string> cies;
  std::map<std::uint64_t, std::string> fdes;
};

FrameRecords ReadFrameRecords(const char* path) {
  RunOptions options;
  options.output = Stdout::kRegularFile;
  options.arguments = {"--debug-dump=frames", path};
  options.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C"};
  options.time_limit = kToolTimeLimit;
  const Outcome outcome = RunProgram(kTree.frames_reader, options);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error_output;
  FrameRecords records;
  std::map<std::uint64_t, std::string> cie_texts;
  std::string* record = nullptr;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() >= 4 && words[3] == "CIE" && IsHex(words[0])) {
      record = &cie_texts[std::stoull(words[0], nullptr, 16)];
    } else if (words.size() >= 6 && words[3] == "FDE" &&
               words[4].starts_with("cie=") && words[5].starts_with("pc=")) {
      const std::uint64_t cie = std::stoull(words[4].substr(4), nullptr, 16);
      record = &records.fdes[std::stoull(words[5].substr(3), nullptr, 16)];
      *record = cie_texts[cie];
    } else if (record != nullptr) {
      *record += line + "\n";
    }
  }
  return records;
}

// The column that a record's CIE names for the return address, or "".
std::string ReturnColumn(const std::string& record) {
  constexpr std::string_view kLabel = "Return address column: ";
  const std::size_t at = record.find(kLabel);
  if (at == std::string::npos) return "";
  return record.substr(at + kLabel.size(),
                       record.find('\n', at) - at - kLabel.size());
}

// Where the code has unwind tables, the entry's record leaves the return
// address undefined: the mark of the outermost frame, where a debugger
// ends a backtrace, even in a stripped program, where no symbol names
// the entry.
const Applicability kHasUnwindTables(
    kTree.unwind_tables, "*/ElfTest.MarksTheEntryAsTheOutermostFrame/*");
TEST_P(ElfTest, MarksTheEntryAsTheOutermostFrame) {
  const auto entry =
      symbols_.find(kTree.entry_descriptor ? "RuntimeEntry" : "_start");
  ASSERT_NE(entry, symbols_.end()) << "no entry among the symbols";
  const FrameRecords records = ReadFrameRecords(GetParam().path);
  const auto record = records.fdes.find(entry->second);
  ASSERT_NE(record, records.fdes.end()) << "no unwind record for the entry";
  const std::string column = ReturnColumn(record->second);
  ASSERT_FALSE(column.empty()) << record->second;
  const std::string undefined = "DW_CFA_undefined: r" + column;
  bool marked = false;
  for (std::size_t at = record->second.find(undefined);
       at != std::string::npos && !marked;
       at = record->second.find(undefined, at + 1)) {
    const char after = record->second[at + undefined.size()];
    marked = after == ' ' || after == '\n';
  }
  EXPECT_TRUE(marked) << record->second;
}

TEST_P(ElfTest, HasANonExecutableStack) {
  const Elf64_Phdr* stack = Segment(PT_GNU_STACK);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->p_flags & PF_X, 0U);
}

// What the link options promise: the code and its constants in one
// segment, the little that is writable in another, and nothing else to map
// (no RELRO segment, whose page alignment alone would double the size).
TEST_P(ElfTest, LoadsOneCodeAndOneDataSegment) {
  std::vector<Elf64_Word> loads;
  for (const Elf64_Phdr& segment : segments_) {
    if (segment.p_type == PT_LOAD) loads.push_back(segment.p_flags);
  }
  EXPECT_EQ(loads, (std::vector<Elf64_Word>{PF_R | PF_X, PF_R | PF_W}));
  EXPECT_EQ(Segment(PT_GNU_RELRO), nullptr);
}

// What the kernel maps of a shipped (Release) build fits in one page of
// the file; debug information and symbols, which it does not map, are not
// counted. Where the linker starts the data on a page of the file of its
// own, the code fits in the first page and the data in the second. An
// unoptimised build's code is larger, and no page is promised for it.
const Applicability kMapsOnePage(kShippedBuild,
                                 "*/ElfTest.MapsOnePageAsShipped/*");
TEST_P(ElfTest, MapsOnePageAsShipped) {
  constexpr Elf64_Off kPage = 4096;
  for (const Elf64_Phdr& segment : segments_) {
    if (segment.p_type != PT_LOAD) continue;
    const Elf64_Off page =
        kTree.data_page_of_its_own && (segment.p_flags & PF_W) != 0 ? kPage : 0;
    EXPECT_GE(segment.p_offset, page);
    EXPECT_LE(segment.p_offset + segment.p_filesz, page + kPage)
        << "segment at offset " << segment.p_offset;
  }
}

TEST_P(ElfTest, HasNoSegmentBothWritableAndExecutable) {
  for (const Elf64_Phdr& segment : segments_) {
    if (segment.p_type != PT_LOAD) continue;
    EXPECT_NE(segment.p_flags & (PF_W | PF_X), PF_W | PF_X)
        << "segment at offset " << segment.p_offset;
  }
}

TEST_P(ElfTest, NeedsNoLibrary) {
  for (const Elf64_Dyn& entry : dynamic_) {
    EXPECT_NE(entry.d_tag, DT_NEEDED);
    EXPECT_NE(entry.d_tag, DT_TEXTREL);
  }
}

// A table's tag alone says nothing: riscv64's linker writes an empty
// DT_RELA. What matters is each record: one that the start or the entry
// applies, or one that does nothing (R_*_NONE, an info word of 0, which
// mipsel's linker leaves behind). Whatever the compiler put into the data.
TEST_P(ElfTest, HasNoRelocationButWhatTheStartApplies) {
  for (const Elf64_Xword info : relocation_infos_) {
    if (info == 0) continue;
    const Elf64_Xword type =
        kElfClass == ELFCLASS64 ? ELF64_R_TYPE(info) : ELF32_R_TYPE(info);
    EXPECT_TRUE((kStartRelocates || kEntryRelocates) &&
                type == kRelativeRelocation)
        << "a relocation of type " << type << " that the start does not apply";
  }
}

// Where the start applies the records, a program is linked with the
// relocating start exactly where its link left some: without it, nothing
// would apply them; with it and none, it would cost instructions for
// nothing. Read from the build tree's programs, which keep their symbols.
const Applicability kStartChoosesItsRelocation(
    kStartRelocates,
    "*/ElfTest.HasTheRelocatingStartExactlyWhereRecordsRemain/*");
TEST_P(ElfTest, HasTheRelocatingStartExactlyWhereRecordsRemain) {
  ASSERT_FALSE(symbols_.empty()) << "no symbol table";
  EXPECT_EQ(symbols_.contains("RuntimeRelocatingStart"),
            !relocation_infos_.empty())
      << relocation_infos_.size() << " relocation records";
  EXPECT_EQ(symbols_.contains("RuntimeRelocations"),
            !relocation_infos_.empty());
}

// Where the entry moves the GOT by the load bias (MIPS), it moves every
// entry past the first two, up to the GOT's end that the link gives: so
// each of them must be local, as DT_MIPS_LOCAL_GOTNO counts them (the two
// included). A global entry would need a dynamic loader to bind it, and
// the bias added to it would be wrong. The entry's loop moves one before
// it looks at the end, so there must be one.
TEST_P(ElfTest, HasOnlyLocalGotEntriesWhereTheEntryMovesThem) {
  std::optional<Elf64_Xword> local_entries;
  for (const Elf64_Dyn& entry : dynamic_) {
    if (entry.d_tag == DT_MIPS_LOCAL_GOTNO) local_entries = entry.d_un.d_val;
  }
  // The build says where the entry moves a GOT, and the tests that show a
  // wrong fix-up are built only there: a MIPS GOT, and only that, must be
  // where the build says so.
  ASSERT_EQ(local_entries.has_value(), kGotFixup)
      << (kGotFixup ? "no MIPS GOT, where the build says the entry moves one"
                    : "a MIPS GOT, where the build says the entry moves none");
  if (!kGotFixup || !local_entries.has_value()) return;
  const auto got = section_sizes_.find(".got");
  ASSERT_NE(got, section_sizes_.end());
  const Elf64_Xword entry_size = kElfClass == ELFCLASS64 ? 8 : 4;
  EXPECT_EQ(got->second, *local_entries * entry_size);
  EXPECT_GT(*local_entries, 2U) << "no local entry for the entry to move";
}

// Debian's two ARM ports differ in their floating-point calling
// convention: armhf passes floats in VFP registers, armel does not; and
// armeb is armel's convention in big-endian. The ELF header's flags and
// its identification's data byte say which the program was built for.
const Applicability kIsArm(kTree.elf_machine == EM_ARM,
                           "*/ElfTest.IsTheArmPortThatTheToolchainNames/*");
TEST_P(ElfTest, IsTheArmPortThatTheToolchainNames) {
  ASSERT_TRUE(kToolchain == "armhf" || kToolchain == "armel" ||
              kToolchain == "armeb")
      << "an ARM build from the toolchain \"" << kToolchain
      << "\", which names no ARM port";
  const bool armhf = kToolchain == "armhf";
  EXPECT_EQ((flags_ & EF_ARM_ABI_FLOAT_HARD) != 0, armhf);
  EXPECT_EQ((flags_ & EF_ARM_ABI_FLOAT_SOFT) != 0, !armhf);
  EXPECT_EQ(image_.bytes()[EI_DATA],
            kToolchain == "armeb" ? ELFDATA2MSB : ELFDATA2LSB);
}

// On ARM an address's low bit says the instruction set of the code there:
// 1 for Thumb. The kernel starts a program in the state that the entry
// point's bit says, so the entry must be marked as the rest of the code
// is compiled (Thumb-2 on armhf), or the first instruction is read in the
// other set. RuntimeStart is compiled C++, and says which.
const Applicability kEntersInArmState(
    kTree.elf_machine == EM_ARM,
    "*/ElfTest.EntersInTheInstructionSetOfItsCode/*");
TEST_P(ElfTest, EntersInTheInstructionSetOfItsCode) {
  const auto start = symbols_.find("RuntimeStart");
  ASSERT_NE(start, symbols_.end()) << "no RuntimeStart among the symbols";
  EXPECT_EQ(entry_ & 1, start->second & 1)
      << "the entry is marked " << ((entry_ & 1) != 0 ? "Thumb" : "ARM")
      << ", the code " << ((start->second & 1) != 0 ? "Thumb" : "ARM");
}

// MIPS's ports differ in byte order, release and ABI, and the toolchain's
// name says each: "r6" for release 6, "el" at its end for little-endian,
// "n32" for n32. The identification's data byte, the header's
// architecture level and its ABI2 flag say what the program was built
// for.
const Applicability kIsMips(kTree.elf_machine == EM_MIPS,
                            "*/ElfTest.IsTheMipsPortThatTheToolchainNames/*");
TEST_P(ElfTest, IsTheMipsPortThatTheToolchainNames) {
  ASSERT_TRUE(kToolchain.starts_with("mips"))
      << "a MIPS build from the toolchain \"" << kToolchain
      << "\", which names no MIPS port";
  // binutils' EF_MIPS_ARCH_32R6 and EF_MIPS_ARCH_64R6, which the C
  // library's <elf.h> lacks.
  constexpr Elf64_Word kRelease6Levels[] = {0x90000000, 0xa0000000};
  const Elf64_Word level = flags_ & EF_MIPS_ARCH;
  EXPECT_EQ(std::ranges::count(kRelease6Levels, level) == 1,
            kToolchain.find("r6") != std::string_view::npos)
      << "architecture level 0x" << std::hex << level;
  EXPECT_EQ(image_.bytes()[EI_DATA],
            kToolchain.ends_with("el") ? ELFDATA2LSB : ELFDATA2MSB);
  EXPECT_EQ((flags_ & EF_MIPS_ABI2) != 0,
            kToolchain.find("n32") != std::string_view::npos)
      << "flags 0x" << std::hex << flags_;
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
