// SPDX-License-Identifier: MIT
// Hands a gathered text to the kernel until every byte is written or an
// error stops it. Both output operations end here, so that a text always
// leaves in as few system calls as the kernel allows: one, unless the kernel
// takes it in parts.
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

// Drops the written bytes from the front of `pieces`, and any empty pieces
// after them; returns the first piece still to write.
inline abi::IoVec* SkipWritten(abi::IoVec* next, const abi::IoVec* end,
                               std::size_t written) {
  for (; next != end && written >= next->length; ++next) {
    written -= next->length;
  }
  if (next != end) {
    next->base = static_cast<const char*>(next->base) + written;
    next->length -= written;
  }
  return next;
}

// Writes all of `pieces` to `fd`, going on after partial writes. EINTR is
// retried. EAGAIN, from a descriptor that another process has made
// non-blocking, waits until `fd` is writable rather than lose the text. Any
// other error, or a kernel that takes nothing, stops quietly. `pieces` is
// consumed.
template <Kernel K>
WriteResult WriteAll(K& kernel, int fd, std::span<abi::IoVec> pieces) {
  WriteResult result{0, 0};
  abi::IoVec* const end = pieces.data() + pieces.size();
  abi::IoVec* next = SkipWritten(pieces.data(), end, 0);
  while (next != end) {
    const long answer = kernel.Writev(fd, next, static_cast<int>(end - next));
    if (answer > 0) {
      result.bytes += static_cast<std::size_t>(answer);
      next = SkipWritten(next, end, static_cast<std::size_t>(answer));
      continue;
    }
    if (answer == -abi::kEintr) continue;
    if (answer == -abi::kEagain) {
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
