// SPDX-License-Identifier: MIT
// Calls the run time's memcpy, memmove, memset and memcmp as a compiler
// calls them, in a program built as the shipped ones are, and writes what
// each gave: the three copies, and memcmp's four orders as <, = or >.
// Each is called through a volatile pointer, which the compiler
// cannot see through, so that it neither inlines the call nor works out
// its answer itself. The copies are read through the pointer each returns.
#include <cstddef>
#include <string_view>

#include "runtime/write_line.hpp"

extern "C" {
void* memcpy(void* to, const void* from, std::size_t count);
void* memmove(void* to, const void* from, std::size_t count);
void* memset(void* to, int value, std::size_t count);
int memcmp(const void* a, const void* b, std::size_t count);
}

namespace {

using Move = void* (*)(void*, const void*, std::size_t);
using Fill = void* (*)(void*, int, std::size_t);
using Compare = int (*)(const void*, const void*, std::size_t);

// `count` bytes from where a function's answer points.
std::string_view Bytes(void* answer, std::size_t count) {
  return {static_cast<const char*>(answer), count};
}

// memcmp's answer is only negative, zero or positive: '<', '=' or '>'.
char Order(int answer) {
  if (answer < 0) return '<';
  return answer == 0 ? '=' : '>';
}

}  // namespace

int main() {
  // Locals, as a global's address would need a relocation, which a shipped
  // build's start does not apply.
  Move volatile copy = memcpy;
  Move volatile move = memmove;
  Fill volatile fill = memset;
  Compare volatile compare = memcmp;
  char copied[6] = {};
  const std::string_view copy_text = Bytes(copy(copied, "abcdef", 6), 6);
  // Overlapping, the source first: a copy from the front would repeat "a".
  char moved[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  const std::string_view move_text = Bytes(move(moved + 1, moved, 4), 5);
  char filled[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  const std::string_view fill_text = Bytes(fill(filled, 'x', 3), 6);
  const char order[4] = {
      Order(compare("ab", "ac", 2)), Order(compare("ac", "ab", 2)),
      Order(compare("ab", "ab", 2)), Order(compare("\x80", "\x01", 1))};
  static_cast<void>(rt::WriteLine(copy_text, move_text, fill_text,
                                  std::string_view(order, 4)));
}
