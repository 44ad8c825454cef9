// SPDX-License-Identifier: MIT
// A Kernel that answers every call in each way that the kernel may, one
// sequence of answers a run, so that a test can run the write loop against
// every sequence up to a depth (the target runtime_testing, tests only).
//
//   ChoiceSequences sequences(depth);
//   do {
//     ModelKernel kernel(sequences, tail, pieces);
//     const WriteResult result = WriteAll(kernel, 1, copy_of_pieces);
//     ... check what `kernel` saw against `result` ...
//   } while (sequences.Next());
//
// The model keeps what a test needs to judge a run: the bytes it took, how
// each call was answered, and the first call that broke the kernel ABI's
// rules (an iovec outside its piece or empty, a count out of range, a wait
// that is not the one due after EAGAIN).
#ifndef RUNTIME_TESTING_MODEL_KERNEL_HPP_
#define RUNTIME_TESTING_MODEL_KERNEL_HPP_

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/internal/linux_abi.hpp"

namespace rt {

// Every sequence of choices up to a depth, depth first: a run makes its
// choices with Choose, and Next moves to the next sequence. Choices past the
// depth are not enumerated.
class ChoiceSequences {
 public:
  explicit ChoiceSequences(int depth) : depth_(depth) {}

  // This run's choice among `options` (at least 1) at its next decision, or
  // -1 past the depth.
  int Choose(int options) {
    if (decisions_ == static_cast<std::size_t>(depth_)) return -1;
    if (decisions_ == chosen_.size()) {
      chosen_.push_back(0);
      options_.push_back(options);
    }
    return chosen_[decisions_++];
  }

  // Moves to the next sequence; false once every one has run. The same
  // choices must lead a run to the same decisions.
  bool Next() {
    chosen_.resize(decisions_);
    options_.resize(decisions_);
    decisions_ = 0;
    while (!chosen_.empty() && ++chosen_.back() == options_.back()) {
      chosen_.pop_back();
      options_.pop_back();
    }
    return !chosen_.empty();
  }

  int depth() const { return depth_; }

 private:
  int depth_;
  std::size_t decisions_ = 0;
  std::vector<int> chosen_;
  std::vector<int> options_;
};

// What the model does once its sequence has run out: take every write
// whole and report every wait ready, or give each call the last answer
// that its kind of call got (a count, as a share of what is offered then).
enum class Tail { kCooperate, kRepeat };

// How a call was answered, in the terms that decide what must follow it.
enum class Answered {
  kTook,        // writev: some bytes taken
  kNothing,     // writev: 0, nothing taken and no error
  kRetry,       // writev: EINTR
  kWouldBlock,  // writev: EAGAIN
  kWaited,      // poll: any answer but an error (EINTR included)
  kFailed,      // writev or poll: an error that must stop the loop
};

class ModelKernel {
 public:
  using IoVec = internal::abi::IoVec;
  using PollFd = internal::abi::PollFd;

  // Storms (EINTR, EAGAIN and the waits after it) repeated past the
  // sequence end after this many calls; a loop still calling after the
  // limit of Limit() is answered EIO and marked as overrunning.
  static constexpr int kStormCalls = 8;

  // `pieces` are the pieces as the caller built them, which every iovec
  // handed over must lie inside; the bytes they hold are the text.
  ModelKernel(ChoiceSequences& choices, Tail tail,
              std::span<const IoVec> pieces)
      : choices_(choices), tail_(tail), pieces_(pieces) {}

  long Writev(int fd, const IoVec* iov, int count) {
    if (!StartCall()) return -EIO;
    if (expect_wait_) Violate("writev straight after EAGAIN, with no wait");
    if (fd != internal::abi::kStdout) Violate("writev to another descriptor");
    if (count < 1 || static_cast<std::size_t>(count) > internal::abi::kIovMax) {
      Violate("writev of " + std::to_string(count) + " pieces");
      return Record(Answered::kFailed, -EINVAL);
    }
    std::size_t offered = 0;
    for (int i = 0; i < count; ++i) {
      if (!InsideAPiece(iov[i])) Violate("an iovec outside its piece");
      if (iov[i].length == 0) Violate("an empty iovec");
      offered += iov[i].length;
    }
    const long answer = WritevAnswer(static_cast<long>(offered));
    if (answer >= 0) Take(iov, count, static_cast<std::size_t>(answer));
    if (answer > 0) return Record(Answered::kTook, answer);
    if (answer == 0) return Record(Answered::kNothing, 0);
    if (answer == -EINTR) return Record(Answered::kRetry, answer);
    if (answer == -EAGAIN) {
      expect_wait_ = true;
      return Record(Answered::kWouldBlock, answer);
    }
    return Record(Answered::kFailed, answer);
  }

  long Poll(PollFd* fds, unsigned long count, int timeout_ms) {
    if (!StartCall()) return -EIO;
    if (!expect_wait_) Violate("a wait that no EAGAIN asked for");
    expect_wait_ = false;
    if (count != 1 || fds[0].fd != internal::abi::kStdout ||
        fds[0].events != internal::abi::kPollOut || timeout_ms != -1) {
      Violate("a wait other than for fd 1 to take POLLOUT, with no time-out");
    }
    const PollAnswer answer = NextPollAnswer();
    fds[0].revents = answer.revents;
    return Record(answer.value < 0 && answer.value != -EINTR
                      ? Answered::kFailed
                      : Answered::kWaited,
                  answer.value);
  }

  // What the run left behind.
  const std::string& received() const { return received_; }
  const std::vector<Answered>& answers() const { return answers_; }
  // The errno of the last answer, or 0.
  int last_error() const { return last_error_; }
  // The first broken rule, or "" when there was none.
  const std::string& violation() const { return violation_; }
  bool overran() const { return overran_; }

  // The most calls that a sound loop makes: the enumerated answers, a storm
  // of repeated ones, and one call per byte after them, and the last.
  int Limit() const {
    return choices_.depth() + kStormCalls + static_cast<int>(TextSize()) + 1;
  }

 private:
  struct PollAnswer {
    long value;
    short revents;
  };

  static constexpr int kHardWritevErrors[] = {EPIPE, EBADF,  EFBIG, ENOSPC,
                                              EIO,   EFAULT, EINVAL};
  static constexpr PollAnswer kPollAnswers[] = {
      {1, internal::abi::kPollOut},
      {1, 0x8},   // POLLERR
      {1, 0x10},  // POLLHUP
      {1, 0x20},  // POLLNVAL
      {0, 0},
      {-EINTR, 0},
      {-ENOMEM, 0},
      {-EFAULT, 0},
      {-EINVAL, 0},
  };

  // Every writev answer to `offered` bytes, in the order of its choices:
  // each count from 1 to all of them, 0, one more than offered, EINTR,
  // EAGAIN, and the hard errors. A count is kept as a count, so that a
  // repeated one is cut to what is offered then.
  long WritevAnswer(long offered) {
    constexpr int kOthers = 4 + std::size(kHardWritevErrors);
    const int choice = choices_.Choose(static_cast<int>(offered) + kOthers);
    if (choice < 0) return RepeatedWritevAnswer(offered);
    long answer = 0;
    if (choice < offered) {
      answer = choice + 1;
    } else {
      const long other = choice - offered;
      const long kinds[] = {0, offered + 1, -EINTR, -EAGAIN};
      answer = other < 4 ? kinds[other] : -kHardWritevErrors[other - 4];
    }
    last_writev_ = answer;
    last_writev_took_more_ = answer > offered;
    return answer;
  }

  long RepeatedWritevAnswer(long offered) const {
    if (Storming() || tail_ == Tail::kCooperate || !last_writev_) {
      return offered;
    }
    if (last_writev_took_more_) return offered + 1;
    return std::min(*last_writev_, offered);
  }

  PollAnswer NextPollAnswer() {
    const int choice =
        choices_.Choose(static_cast<int>(std::size(kPollAnswers)));
    PollAnswer answer = kPollAnswers[0];
    if (choice >= 0) {
      answer = kPollAnswers[choice];
    } else if (!Storming() && tail_ == Tail::kRepeat && last_poll_) {
      answer = *last_poll_;
    }
    last_poll_ = answer;
    return answer;
  }

  // Past the storm's calls, the model co-operates whatever its tail.
  bool Storming() const {
    return static_cast<int>(answers_.size()) >= choices_.depth() + kStormCalls;
  }

  bool StartCall() {
    if (static_cast<int>(answers_.size()) < Limit()) return true;
    overran_ = true;
    Record(Answered::kFailed, -EIO);
    return false;
  }

  long Record(Answered answered, long value) {
    answers_.push_back(answered);
    last_error_ = value < 0 ? static_cast<int>(-value) : 0;
    return value;
  }

  void Violate(const std::string& what) {
    if (violation_.empty()) {
      violation_ = "call " + std::to_string(answers_.size()) + ": " + what;
    }
  }

  bool InsideAPiece(const IoVec& iov) const {
    const char* begin = static_cast<const char*>(iov.base);
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const IoVec& p) {
      const char* piece = static_cast<const char*>(p.base);
      return std::less_equal<>()(piece, begin) &&
             std::less_equal<>()(begin + iov.length, piece + p.length);
    });
  }

  // Keeps the first `bytes` of what was offered, as a kernel would.
  void Take(const IoVec* iov, int count, std::size_t bytes) {
    for (int i = 0; i < count && bytes > 0; ++i) {
      const std::size_t part = std::min(bytes, iov[i].length);
      received_.append(static_cast<const char*>(iov[i].base), part);
      bytes -= part;
    }
  }

  std::size_t TextSize() const {
    std::size_t size = 0;
    for (const IoVec& piece : pieces_) size += piece.length;
    return size;
  }

  ChoiceSequences& choices_;
  Tail tail_;
  std::span<const IoVec> pieces_;
  std::string received_;
  std::vector<Answered> answers_;
  std::optional<long> last_writev_;
  bool last_writev_took_more_ = false;
  std::optional<PollAnswer> last_poll_;
  int last_error_ = 0;
  bool expect_wait_ = false;
  bool overran_ = false;
  std::string violation_;
};

}  // namespace rt

#endif  // RUNTIME_TESTING_MODEL_KERNEL_HPP_
