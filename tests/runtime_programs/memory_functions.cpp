// SPDX-License-Identifier: MIT
// Calls the run time's memcpy, memmove, memset and memcmp as a compiler
// calls them, in a program built as the shipped ones are, and writes what
// each gave: the three copies, and memcmp's four orders as <, = or >.
// Each count is read from a volatile, so that the compiler cannot inline
// the call or work out its answer itself, and calls the function. (A
// pointer to each would not do: where the code loads an address from a
// table, as ARM's does, the table needs relocations, which a shipped
// build's start does not apply.) The copies are read through the pointer
// each returns.
#include "runtime/integers.hpp"
#include "runtime/write_line.hpp"

extern "C" {
void* memcpy(void* to, const void* from, rt::Size count);
void* memmove(void* to, const void* from, rt::Size count);
void* memset(void* to, int value, rt::Size count);
int memcmp(const void* a, const void* b, rt::Size count);
}

namespace {

// `count` bytes from where a function's answer points.
rt::Text Bytes(void* answer, rt::Size count) {
  return {static_cast<const char*>(answer), count};
}

// memcmp's answer is only negative, zero or positive: '<', '=' or '>'.
char Order(int answer) {
  if (answer < 0) return '<';
  return answer == 0 ? '=' : '>';
}

}  // namespace

int main() {
  const volatile rt::Size one = 1;
  const volatile rt::Size two = 2;
  const volatile rt::Size three = 3;
  const volatile rt::Size four = 4;
  const volatile rt::Size six = 6;
  // Each buffer is filled from a string literal when the program runs: an
  // array's initialiser would be a constant of its own, which clang-19
  // reaches through the GOT on s390x, as larl cannot address an odd byte.
  char copied[6];
  const rt::Text copy_text = Bytes(memcpy(copied, "abcdef", six), 6);
  // Overlapping, the source first: a copy from the front would repeat "a".
  char moved[6];
  memcpy(moved, "abcdef", six);
  const rt::Text move_text = Bytes(memmove(moved + 1, moved, four), 5);
  char filled[6];
  memcpy(filled, "abcdef", six);
  const rt::Text fill_text = Bytes(memset(filled, 'x', three), 6);
  const char order[4] = {
      Order(memcmp("ab", "ac", two)), Order(memcmp("ac", "ab", two)),
      Order(memcmp("ab", "ab", two)), Order(memcmp("\x80", "\x01", one))};
  static_cast<void>(
      rt::WriteLine(copy_text, move_text, fill_text, rt::Text(order, 4)));
}
