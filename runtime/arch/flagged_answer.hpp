// SPDX-License-Identifier: MIT
// What a layer shares whose kernel answers a failed call with a positive
// errno and a flag beside it (alpha's and MIPS's a3): Syscall4, which
// makes the answer -errno, and RawSyscall4, which leaves it as it stands,
// both on the layer's Trap4, which gives the two registers.
//
//   template <long kNumber>
//   Answer Trap4(long a, long b, long c, long d) { ...; return {v0, a3}; }
#ifndef RUNTIME_ARCH_FLAGGED_ANSWER_HPP_
#define RUNTIME_ARCH_FLAGGED_ANSWER_HPP_

namespace rt::internal::arch {

// What the kernel leaves of a call: its result, and the flag, nonzero
// where the result is an errno.
struct Answer {
  long value;
  long flag;
};

template <long kNumber>
Answer Trap4(long a, long b, long c, long d);

template <long kNumber>
long Syscall4(long a, long b, long c, long d) {
  const Answer answer = Trap4<kNumber>(a, b, c, d);
  return answer.flag != 0 ? -answer.value : answer.value;
}

// The result as the kernel leaves it: an errno where the call failed.
#define RT_ARCH_RAW_SYSCALL4
template <long kNumber>
long RawSyscall4(long a, long b, long c, long d) {
  return Trap4<kNumber>(a, b, c, d).value;
}

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_FLAGGED_ANSWER_HPP_
