// SPDX-License-Identifier: MIT
// Hands a gathered text to the kernel until every byte is written or an
// error stops it. Both output operations end here, so that a text always
// leaves in as few system calls as the kernel allows: one, unless the kernel
// takes it in parts.
//
// What is proven, and to which bound: write_all_proof_test runs WriteAll
// against a kernel model that answers every call in every way the kernel
// may (every count from one byte to all offered, nothing, more than
// offered, EINTR, EAGAIN and each hard error; for the wait, ready, POLLERR,
// POLLHUP, POLLNVAL, nothing, EINTR and each error), in every sequence up
// to a depth, over every list of up to 4 pieces of 0 to 3 bytes, and after
// that depth co-operating or repeating its last answer. Every run must
// deliver a prefix of the text, in order and none of it twice, from
// non-empty pieces of its own; all of it unless an answer stopped the loop;
// stop at the first such answer and report it; wait on the descriptor
// after EAGAIN; and make a bounded number of calls. The unit tests run
// depth 4 (3 under the sanitizers); the `prove` preset runs depth 7. Beyond
// the bound lie longer texts and lists, which the scripted table, the
// fuzzer and the programs' own tests cover, and lists near abi::kIovMax,
// which the output operations refuse to build when they are compiled.
#ifndef RUNTIME_INTERNAL_WRITE_ALL_HPP_
#define RUNTIME_INTERNAL_WRITE_ALL_HPP_

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

inline abi::IoVec PieceOf(std::string_view text) {
  return {text.data(), text.size()};
}

// A literal's piece, its length known when the program is compiled: through
// a string_view, an unoptimised build would count it with strlen, which a
// program on this run time does not have.
template <std::size_t kSize>
abi::IoVec PieceOf(const char (&literal)[kSize]) {
  return {literal, kSize - 1};
}

// What a count of bytes is where the pieces hold more together than a
// size counts. No answer of the kernel, at most LONG_MAX, is ever as large.
inline constexpr std::size_t kUncounted = static_cast<std::size_t>(-1);

// The pieces to hand to the kernel, from the front of the list to `end`,
// and the bytes they hold together, or kUncounted: a count that wrapped
// could equal what the kernel took of a text that it had not taken whole.
struct Gathered {
  abi::IoVec* end;
  std::size_t bytes;
};

// Moves the non-empty pieces to the front in order, so that the kernel is
// never handed a piece with nothing in it, and counts their bytes.
inline Gathered DropEmptyPieces(std::span<abi::IoVec> pieces) {
  Gathered gathered{pieces.data(), 0};
  for (abi::IoVec& piece : pieces) {
    if (piece.length == 0) continue;
    if (gathered.end != &piece) *gathered.end = piece;
    ++gathered.end;
    gathered.bytes = piece.length < kUncounted - gathered.bytes
                         ? gathered.bytes + piece.length
                         : kUncounted;
  }
  return gathered;
}

// What SkipWritten leaves: the first piece still to write, and how many
// bytes it dropped.
struct Skipped {
  abi::IoVec* next;
  std::size_t bytes;
};

// Drops up to `written` bytes from the front of the pieces from `next` to
// `end`. Fewer are dropped only where the pieces hold fewer: the count is
// the kernel's word about our own buffers, and no more than was offered is
// taken from it. The bytes are counted against what each piece still holds,
// never against a total, which for pieces longer together than SIZE_MAX
// would wrap.
inline Skipped SkipWritten(abi::IoVec* next, const abi::IoVec* end,
                           std::size_t written) {
  std::size_t skipped = 0;
  for (; next != end && written - skipped >= next->length; ++next) {
    skipped += next->length;
  }
  if (next != end) {
    const std::size_t part = written - skipped;
    next->base = static_cast<const char*>(next->base) + part;
    next->length -= part;
    skipped = written;
  }
  return {next, skipped};
}

// Writes all of `pieces` to `fd`, going on after partial writes. EINTR is
// retried. EAGAIN, from a descriptor that another process has made
// non-blocking, waits until `fd` is writable rather than lose the text. Any
// other error stops quietly, and so does a kernel that takes nothing and
// names no error, rather than retry it forever. `pieces` is consumed, and
// holds at most abi::kIovMax pieces: Linux refuses a longer list whole.
//
//   std::array pieces{PieceOf("Hello "), PieceOf(name)};
//   const WriteResult result = WriteAll(kernel, abi::kStdout, pieces);
//
// A program writes once, so what it runs should not turn on a compiler's
// inlining heuristics: clang-19 is told to inline it, as left to itself
// it called it, and IgnoreSignal too. g++ 12 inlines it unasked, and told
// to it made longer code, so it is not told.
template <Kernel K>
#if __has_cpp_attribute(clang::always_inline)
[[clang::always_inline]]
#endif
inline WriteResult
WriteAll(K& kernel, int fd, std::span<abi::IoVec> pieces) {
  abi::IoVec* next = pieces.data();
  const auto [end, bytes] = DropEmptyPieces(pieces);
  std::size_t unwritten = bytes;
  WriteResult result{0, 0};
  while (next != end) {
    const long answer = kernel.Writev(fd, next, static_cast<int>(end - next));
    if (answer > 0) {
      const auto taken = static_cast<std::size_t>(answer);
      // The usual end, all of it at once, seen without walking the pieces.
      if (taken == unwritten) {
        result.bytes += taken;
        break;
      }
      const Skipped skipped = SkipWritten(next, end, taken);
      result.bytes += skipped.bytes;
      next = skipped.next;
      if (unwritten != kUncounted) unwritten -= skipped.bytes;
      continue;
    }
    if (answer == -abi::kEintr) continue;
    if (answer == -abi::kEagain) {
      // Whatever the wait says of the descriptor (writable, POLLERR,
      // POLLHUP, POLLNVAL, or nothing), the next writev tells what became
      // of it: on Linux it fails on a broken or closed descriptor with
      // EPIPE or EBADF, and the loop stops there.
      abi::PollFd writable{fd, abi::kPollOut, 0};
      const long waited = kernel.Poll(&writable, 1, -1);
      if (waited >= 0 || waited == -abi::kEintr) continue;
      result.error = static_cast<int>(-waited);
      break;
    }
    result.error = static_cast<int>(-answer);
    break;
  }
  return result;
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_WRITE_ALL_HPP_
