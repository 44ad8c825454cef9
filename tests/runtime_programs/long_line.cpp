// SPDX-License-Identifier: MIT
// A line longer than the buffer that a line formed at run time fills, so
// that it leaves as its pieces, an empty one among them: 4,096 bytes of
// 'x' on the stack, a blank, nothing, a blank, "end" and the line feed.
// The block is filled by the run time's memset, its count read from a
// volatile, so that the compiler cannot know the block's bytes.
#include "runtime/integers.hpp"
#include "runtime/text.hpp"
#include "runtime/write_line.hpp"

extern "C" void* memset(void* to, int value, rt::Size count);

int main() {
  const volatile rt::Size length = 4096;
  char block[4096];
  memset(block, 'x', length);
  static_cast<void>(rt::WriteLine(rt::Text(block, length), "", "end"));
}
