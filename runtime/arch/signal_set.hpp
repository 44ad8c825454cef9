// SPDX-License-Identifier: MIT
// The kernel's signal set, as rt_sigaction reads it and checks its size:
// one bit for each of the architecture's signals, stored in unsigned longs,
// so that its size and alignment are the kernel's at any word size. The
// count is stated in signals because that is what differs (64 on most
// architectures, 128 on MIPS), not the number of words, which also depends
// on the word size: two longs hold 128 signals on mips64el but 64 on mipsel.
#ifndef RUNTIME_ARCH_SIGNAL_SET_HPP_
#define RUNTIME_ARCH_SIGNAL_SET_HPP_

namespace rt::internal::arch {

template <unsigned kCount>
struct SignalSet {
  static constexpr unsigned kSignals = kCount;
  static constexpr unsigned kBitsPerWord = 8 * sizeof(unsigned long);
  static_assert(kCount % kBitsPerWord == 0);

  unsigned long words[kCount / kBitsPerWord];
};

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_SIGNAL_SET_HPP_
