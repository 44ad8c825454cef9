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
// to a depth, over every list of up to 4 pieces of 0 to 3 bytes, both as
// the pieces and formed whole into one buffer (write_texts.hpp), and after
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

#include "runtime/arch/arch.hpp"
#include "runtime/integers.hpp"
#include "runtime/internal/compiler_defects.hpp"
#include "runtime/internal/kernel.hpp"
#include "runtime/internal/linux_abi.hpp"
#include "runtime/text.hpp"
#include "runtime/write_result.hpp"

namespace rt::internal {

inline abi::IoVec PieceOf(Text text) { return {text.data(), text.size()}; }
inline abi::IoVec PieceOf(const abi::IoVec& piece) { return piece; }

// What a count of bytes is where the pieces hold more together than any
// answer of the kernel, at most LONG_MAX, can say. As a long it is
// LONG_MIN, which no answer is either, so that one comparison with an
// answer tells whether it took the whole text.
inline constexpr Size kUncounted = static_cast<Size>(__LONG_MAX__) + 1;

// The pieces to hand to the kernel, from the front of the list to `end`,
// and the bytes they hold together, or kUncounted: a count that wrapped
// could equal what the kernel took of a text that it had not taken whole.
struct Gathered {
  abi::IoVec* end;
  Size bytes;
};

// How GatherPieces leaves the empty pieces out: by skipping them, or by
// writing every piece and moving the end past the non-empty ones only,
// with no branch on a length. The second is for a compiler that gets the
// first wrong (compiler_defects.hpp); both are tested wherever the tests
// run.
enum class Gathering { kSkipping, kBranchless };

#if defined(RT_GCC_SH4_MISCOMPILES_SKIPPING_LOOP)
inline constexpr Gathering kTargetGathering = Gathering::kBranchless;
#else
inline constexpr Gathering kTargetGathering = Gathering::kSkipping;
#endif

// Lists the non-empty ones of `texts` (strings, or pieces) in order from
// `into`, so that the kernel is never handed a piece with nothing in it,
// and counts their bytes. `into` may be where the pieces are: each is read
// before its place or one before it is written.
template <Gathering kGathering = kTargetGathering, typename Texts>
Gathered GatherPieces(const Texts& texts, abi::IoVec* into) {
  Gathered gathered{into, 0};
  for (const auto& text : texts) {
    const auto [base, length] = PieceOf(text);
    if constexpr (kGathering == Gathering::kSkipping) {
      if (length == 0) continue;
      *gathered.end++ = {base, length};
    } else {
      *gathered.end = {base, length};
      gathered.end += length != 0;
    }
    gathered.bytes = length < kUncounted - gathered.bytes
                         ? gathered.bytes + length
                         : kUncounted;
  }
  return gathered;
}

// What SkipWritten leaves: the first piece still to write, and how many
// bytes it dropped.
struct Skipped {
  abi::IoVec* next;
  Size bytes;
};

// Drops up to `written` bytes from the front of the pieces from `next` to
// `end`. Fewer are dropped only where the pieces hold fewer: the count is
// the kernel's word about our own buffers, and no more than was offered is
// taken from it. The bytes are counted against what each piece still holds,
// never against a total, which for pieces longer together than SIZE_MAX
// would wrap.
inline Skipped SkipWritten(abi::IoVec* next, const abi::IoVec* end,
                           Size written) {
  Size skipped = 0;
  for (; next != end && written - skipped >= next->length; ++next) {
    skipped += next->length;
  }
  if (next != end) {
    const Size part = written - skipped;
    next->base = static_cast<const char*>(next->base) + part;
    next->length -= part;
    skipped = written;
  }
  return {next, skipped};
}

// Goes on with a write that the kernel's first `answer` did not finish:
// takes what it wrote from the `count` pieces before `end`, which hold
// `unwritten` bytes, and hands the rest to the kernel again until all of
// it is written or an error stops it. Kept out of its caller, so that the
// usual path, one call that writes everything, holds nothing for it: the
// pieces are named by their end, which the caller computes again after
// the first call, not by their start, which that call takes in a register
// that the kernel may change and the caller would have to keep a copy of.
template <Kernel K>
[[gnu::cold, gnu::noinline]] WriteResult FinishWrite(K& kernel, int fd,
                                                     abi::IoVec* end,
                                                     Size count, Size unwritten,
                                                     long answer) {
  abi::IoVec* next = end - count;
  WriteResult result{0, 0};
  while (true) {
    if (answer > 0) {
      const auto taken = static_cast<Size>(answer);
      // The end, all of the rest at once, seen without walking the pieces.
      if (taken == unwritten) {
        result.bytes += taken;
        break;
      }
      const Skipped skipped = SkipWritten(next, end, taken);
      result.bytes += skipped.bytes;
      next = skipped.next;
      if (next == end) break;
      if (unwritten != kUncounted) unwritten -= skipped.bytes;
    } else if (answer == -arch::kEagain) {
      // Whatever the wait says of the descriptor (writable, POLLERR,
      // POLLHUP, POLLNVAL, or nothing), the next writev tells what became
      // of it: on Linux it fails on a broken or closed descriptor with
      // EPIPE or EBADF, and the loop stops there.
      abi::PollFd writable{fd, abi::kPollOut, 0};
      const long waited = kernel.Poll(&writable, 1, -1);
      if (waited < 0 && waited != -abi::kEintr) {
        result.error = static_cast<int>(-waited);
        break;
      }
    } else if (answer != -abi::kEintr) {
      result.error = static_cast<int>(-answer);
      break;
    }
    answer = kernel.Writev(fd, next, static_cast<int>(end - next));
  }
  return result;
}

// Writes the gathered pieces from `first` to `fd`: the usual path, one
// call that writes everything, and FinishWrite for the rest.
//
// A program writes once, so what it runs should not turn on a compiler's
// inlining heuristics: clang-19 is told to inline it, as left to itself
// it called it, and DropOrBlockSignal too. g++ 12 inlines it unasked, and told
// to it made longer code, so it is not told.
template <Kernel K>
#if __has_cpp_attribute(clang::always_inline)
[[clang::always_inline]]
#endif
inline WriteResult WriteGathered(K& kernel, int fd, abi::IoVec* first,
                                 Gathered gathered) {
  const auto [end, bytes] = gathered;
  if (first == end) return {0, 0};
  const auto count = static_cast<Size>(end - first);
  const long answer = kernel.Writev(fd, first, static_cast<int>(count));
  if (answer == static_cast<long>(bytes)) return {bytes, 0};
  return FinishWrite(kernel, fd, end, count, bytes, answer);
}

// Writes all of `pieces` to `fd`, going on after partial writes. EINTR is
// retried. EAGAIN, from a descriptor that another process has made
// non-blocking, waits until `fd` is writable rather than lose the text. Any
// other error stops quietly, and so does a kernel that takes nothing and
// names no error, rather than retry it forever. `pieces` is consumed, and
// holds at most abi::kIovMax pieces: Linux refuses a longer list whole.
//
//   Array<abi::IoVec, 2> pieces{PieceOf("Hello "), PieceOf(name)};
//   const WriteResult result = WriteAll(kernel, abi::kStdout, pieces);
template <Gathering kGathering = kTargetGathering, Kernel K, typename Pieces>
WriteResult WriteAll(K& kernel, int fd, Pieces&& pieces) {
  return WriteGathered(kernel, fd, pieces.data(),
                       GatherPieces<kGathering>(pieces, pieces.data()));
}

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_WRITE_ALL_HPP_
