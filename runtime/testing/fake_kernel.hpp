// SPDX-License-Identifier: MIT
// A Kernel for tests, linked only by tests and the fuzzer (the target
// runtime_testing). It keeps every byte that reaches it, and answers each
// writev as its script says: at most N bytes taken, or an error. Once the
// script runs out it takes whole writes. Poll answers "ready" unless its own
// script says otherwise.
#ifndef RUNTIME_TESTING_FAKE_KERNEL_HPP_
#define RUNTIME_TESTING_FAKE_KERNEL_HPP_

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <deque>
#include <limits>
#include <string>

#include "runtime/internal/linux_abi.hpp"

namespace rt {

class FakeKernel {
 public:
  using IoVec = internal::abi::IoVec;
  using PollFd = internal::abi::PollFd;

  // A writev answer: a non-negative count caps the bytes taken, a negative
  // one is returned as it is (-errno).
  static constexpr long Take(long bytes) { return bytes; }
  static constexpr long Fail(int error) { return -error; }

  std::deque<long> writev_script;
  std::deque<long> poll_script;

  std::string written;
  int writev_calls = 0;
  // How many pieces the last writev was handed.
  int last_pieces = 0;
  // Pieces with nothing in them that a writev was handed: an output
  // operation leaves them out, so that the kernel never sees one.
  int empty_pieces = 0;
  int poll_calls = 0;
  int last_fd = -1;
  PollFd last_poll{};
  int last_poll_timeout_ms = 0;

  long Writev(int fd, const IoVec* pieces, int count) {
    ++writev_calls;
    last_fd = fd;
    last_pieces = count;
    if (count < 0) return -EINVAL;  // As the kernel answers.
    for (int i = 0; i < count; ++i) {
      if (pieces[i].length == 0) ++empty_pieces;
    }
    const long answer = Next(writev_script, kTakeAll);
    if (answer < 0) return answer;
    auto room = static_cast<std::size_t>(answer);
    std::size_t taken = 0;
    for (int i = 0; i < count && room > 0; ++i) {
      const std::size_t part = std::min(room, pieces[i].length);
      written.append(static_cast<const char*>(pieces[i].base), part);
      room -= part;
      taken += part;
    }
    return static_cast<long>(taken);
  }

  long Poll(PollFd* fds, unsigned long count, int timeout_ms) {
    ++poll_calls;
    last_poll = fds[0];
    last_poll_timeout_ms = timeout_ms;
    const long answer = Next(poll_script, static_cast<long>(count));
    if (answer > 0) fds[0].revents = fds[0].events;
    return answer;
  }

 private:
  static constexpr long kTakeAll = std::numeric_limits<long>::max();

  static long Next(std::deque<long>& script, long otherwise) {
    if (script.empty()) return otherwise;
    const long answer = script.front();
    script.pop_front();
    return answer;
  }
};

}  // namespace rt

#endif  // RUNTIME_TESTING_FAKE_KERNEL_HPP_
