// SPDX-License-Identifier: MIT
// Compiled, not run, for every architecture the build targets: the run
// time's system call numbers, signal numbers and kernel structures must
// agree with the kernel's own headers for that architecture (Linux's UAPI
// headers, from linux-libc-dev or a cross toolchain's
// linux-libc-dev-<arch>-cross). Only those headers are included, no C
// library's, so that what is compared is what the kernel itself declares.
#include <asm/errno.h>
#include <asm/signal.h>
#include <asm/unistd.h>
#include <linux/poll.h>
#include <linux/time_types.h>
#include <linux/uio.h>

#include "runtime/arch/arch.hpp"
#include "runtime/integers.hpp"
#include "runtime/internal/linux_abi.hpp"

namespace rt::internal {
namespace {

static_assert(arch::kSysWrite == __NR_write);
static_assert(arch::kSysWritev == __NR_writev);
#if defined(__NR_poll)
static_assert(arch::kSysPoll == __NR_poll);
#else
static_assert(arch::kSysPoll == -1);
#endif
#if defined(RT_ARCH_PPOLL_TIME64)
static_assert(arch::kSysPpoll == __NR_ppoll_time64);
#else
static_assert(arch::kSysPpoll == __NR_ppoll);
#endif
static_assert(arch::kSysRtSigaction == __NR_rt_sigaction);
static_assert(arch::kSysRtSigprocmask == __NR_rt_sigprocmask);
static_assert(arch::kSysExitGroup == __NR_exit_group);

static_assert(arch::kSigxfsz == SIGXFSZ);
static_assert(arch::kSigBlock == SIG_BLOCK);

// The stack-alignment test's premise: kStackAlignment is the alignment that
// the compiler takes the stack to have at a call, which it gives its most
// aligned type. Were it more, the compiler would realign the test's local
// itself, and an entry that misaligns the stack would pass; were it less,
// the test would hold less than the compiler relies on.
static_assert(arch::kStackAlignment == __BIGGEST_ALIGNMENT__);
static_assert(abi::kEintr == EINTR);
static_assert(arch::kEagain == EAGAIN);
static_assert(abi::kPollOut == POLLOUT);
static_assert(abi::kIovMax == UIO_MAXIOV);

// The struct sigaction that rt_sigaction reads is compared whole: the
// size, which holds the mask's, and each field's offset. A restorer is
// compared where either side has one, so that one missing on either side
// fails.
template <typename T>
concept HasRestorer = requires(T action) { action.restorer; };
template <typename T>
concept HasKernelRestorer = requires(T action) { action.sa_restorer; };

template <typename Ours, typename Kernels>
constexpr bool RestorersAgree() {
  if constexpr (HasRestorer<Ours> && HasKernelRestorer<Kernels>) {
    return __builtin_offsetof(Ours, restorer) ==
           __builtin_offsetof(Kernels, sa_restorer);
  } else {
    return HasRestorer<Ours> == HasKernelRestorer<Kernels>;
  }
}

template <typename Ours, typename Kernels>
constexpr bool SigActionsAgree() {
  return sizeof(Ours) == sizeof(Kernels) &&
         __builtin_offsetof(Ours, handler) ==
             __builtin_offsetof(Kernels, sa_handler) &&
         __builtin_offsetof(Ours, flags) ==
             __builtin_offsetof(Kernels, sa_flags) &&
         __builtin_offsetof(Ours, mask) ==
             __builtin_offsetof(Kernels, sa_mask) &&
         sizeof(Ours::mask) == sizeof(Kernels::sa_mask) &&
         RestorersAgree<Ours, Kernels>();
}

#if defined(__i386__) || defined(__arm__) || defined(__m68k__) || \
    defined(__alpha__) || defined(__hppa__)
// Here <asm/signal.h> declares only an older struct, of the sigaction
// call, which is checked to be that one, so that a header that changes is
// seen: on alpha OSF/1's, the handler, a mask of 64 signals in one word
// and the flags as an int; elsewhere the handler, a mask of 32 signals,
// the flags and the restorer. On hppa it declares none.
#if defined(__alpha__)
struct OlderSigAction {
  unsigned long handler;
  unsigned long mask;
  int flags;
};
#elif !defined(__hppa__)
struct OlderSigAction {
  unsigned long handler;
  unsigned long mask;
  unsigned long flags;
  unsigned long restorer;
};
#endif
#if !defined(__hppa__)
static_assert(SigActionsAgree<OlderSigAction, struct sigaction>());
#endif
// The one that rt_sigaction reads is the kernel's own, which its headers
// for user space do not declare: the handler and the flags, a word each,
// then the restorer where the kernel has one (i386 and arm), and the mask
// of 64 signals.
constexpr rt::Size kWord = sizeof(unsigned long);
#if defined(__i386__) || defined(__arm__)
static_assert(__builtin_offsetof(arch::SigAction, restorer) == 2 * kWord);
constexpr rt::Size kMaskAt = 3 * kWord;
#else
static_assert(!HasRestorer<arch::SigAction>);
constexpr rt::Size kMaskAt = 2 * kWord;
#endif
static_assert(__builtin_offsetof(arch::SigAction, handler) == 0);
static_assert(__builtin_offsetof(arch::SigAction, flags) == kWord);
static_assert(__builtin_offsetof(arch::SigAction, mask) == kMaskAt);
static_assert(decltype(arch::SigAction::mask)::kSignals == 64);
static_assert(sizeof(arch::SigAction) == kMaskAt + 64 / 8);
#elif (defined(__x86_64__) && defined(__ILP32__)) || \
    (defined(__s390__) && !defined(__s390x__))
// x32's header declares x86-64's struct with its own sigset_t, one 32-bit
// word; rt_sigaction, x32's own call, reads the struct of 32-bit code,
// whose fields lie where the header's do but whose mask holds 64 signals.
// s390's 31-bit header declares the same struct, with a sigset_t of one
// word, of which the kernel's rt_sigaction for 31-bit code reads 64
// signals too.
static_assert(__builtin_offsetof(arch::SigAction, handler) ==
              __builtin_offsetof(struct sigaction, sa_handler));
static_assert(__builtin_offsetof(arch::SigAction, flags) ==
              __builtin_offsetof(struct sigaction, sa_flags));
static_assert(__builtin_offsetof(arch::SigAction, restorer) ==
              __builtin_offsetof(struct sigaction, sa_restorer));
static_assert(__builtin_offsetof(arch::SigAction, mask) ==
              __builtin_offsetof(struct sigaction, sa_mask));
static_assert(sizeof(sigset_t) == 4);
static_assert(decltype(arch::SigAction::mask)::kSignals == 64);
#elif defined(__sparc__)
// sparc's header names the struct that rt_sigaction reads
// __new_sigaction, and its _NSIG is the older call's 32 signals.
static_assert(SigActionsAgree<arch::SigAction, struct __new_sigaction>());
static_assert(decltype(arch::SigAction::mask)::kSignals == __NEW_NSIG);
#else
// Elsewhere the header's struct sigaction is the one that rt_sigaction
// reads (x86-64 and s390x declare it beside an older one for 32-bit code).
static_assert(SigActionsAgree<arch::SigAction, struct sigaction>());
#endif

// Where the header states the kernel's count of signals, the mask holds
// as many.
#if defined(_NSIG) && !defined(__sparc__)
static_assert(decltype(arch::SigAction::mask)::kSignals == _NSIG);
#endif

static_assert(sizeof(abi::IoVec) == sizeof(iovec));
static_assert(__builtin_offsetof(abi::IoVec, base) ==
              __builtin_offsetof(iovec, iov_base));
static_assert(__builtin_offsetof(abi::IoVec, length) ==
              __builtin_offsetof(iovec, iov_len));

static_assert(sizeof(abi::PollFd) == sizeof(pollfd));
static_assert(__builtin_offsetof(abi::PollFd, fd) ==
              __builtin_offsetof(pollfd, fd));
static_assert(__builtin_offsetof(abi::PollFd, events) ==
              __builtin_offsetof(pollfd, events));
static_assert(__builtin_offsetof(abi::PollFd, revents) ==
              __builtin_offsetof(pollfd, revents));

// ppoll takes two longs: __kernel_timespec on a 64-bit architecture, and
// on a 32-bit one the older __kernel_old_timespec, whose seconds wrap in
// 2038 (ppoll_time64 takes the other there). The run time calls ppoll only
// where there is no poll, as on arc, whose ppoll takes 32-bit times.
// x32's kernel longs are 64-bit: its ppoll reads x86-64's
// __kernel_timespec, which two of its longs are not, and the run time
// calls poll there too. A 32-bit architecture with neither poll nor a
// ppoll of 32-bit times calls ppoll_time64, with two 64-bit words.
#if defined(RT_ARCH_PPOLL_TIME64)
static_assert(arch::kSysPoll == -1);
static_assert(sizeof(abi::Timespec64) == sizeof(__kernel_timespec));
static_assert(__builtin_offsetof(abi::Timespec64, seconds) ==
              __builtin_offsetof(__kernel_timespec, tv_sec));
static_assert(__builtin_offsetof(abi::Timespec64, nanoseconds) ==
              __builtin_offsetof(__kernel_timespec, tv_nsec));
#elif __SIZEOF_LONG__ == 8
using KernelTimespec = __kernel_timespec;
#elif defined(__x86_64__)
static_assert(arch::kSysPoll >= 0);
#else
using KernelTimespec = __kernel_old_timespec;
#endif
#if !defined(RT_ARCH_PPOLL_TIME64) && \
    (__SIZEOF_LONG__ == 8 || !defined(__x86_64__))
static_assert(sizeof(abi::Timespec) == sizeof(KernelTimespec));
static_assert(__builtin_offsetof(abi::Timespec, seconds) ==
              __builtin_offsetof(KernelTimespec, tv_sec));
static_assert(__builtin_offsetof(abi::Timespec, nanoseconds) ==
              __builtin_offsetof(KernelTimespec, tv_nsec));
#endif

}  // namespace
}  // namespace rt::internal
