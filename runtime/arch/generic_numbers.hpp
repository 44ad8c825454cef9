// SPDX-License-Identifier: MIT
// The signal and error numbers that most kernels share, included after the
// architecture's header, which overrides one by defining its macro where
// its kernel differs:
//
//   #define RT_ARCH_SIGXFSZ 31  // mips: 25 is SIGCONT there
//
// RT_ARCH_SIGXFSZ, RT_ARCH_EAGAIN and RT_ARCH_SIG_BLOCK may be defined so.
#ifndef RUNTIME_ARCH_GENERIC_NUMBERS_HPP_
#define RUNTIME_ARCH_GENERIC_NUMBERS_HPP_

#ifndef RT_ARCH_SIGXFSZ
#define RT_ARCH_SIGXFSZ 25
#endif
#ifndef RT_ARCH_EAGAIN
#define RT_ARCH_EAGAIN 11
#endif
#ifndef RT_ARCH_SIG_BLOCK
#define RT_ARCH_SIG_BLOCK 0
#endif

namespace rt::internal::arch {

inline constexpr int kSigxfsz = RT_ARCH_SIGXFSZ;
inline constexpr int kEagain = RT_ARCH_EAGAIN;
// rt_sigprocmask's `how` that adds the set to the mask.
inline constexpr int kSigBlock = RT_ARCH_SIG_BLOCK;

}  // namespace rt::internal::arch

#endif  // RUNTIME_ARCH_GENERIC_NUMBERS_HPP_
