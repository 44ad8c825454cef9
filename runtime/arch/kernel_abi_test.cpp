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

#include <cstddef>

#include "runtime/arch/arch.hpp"
#include "runtime/internal/linux_abi.hpp"

namespace rt::internal {
namespace {

static_assert(arch::kSysWritev == __NR_writev);
#if defined(__NR_poll)
static_assert(arch::kSysPoll == __NR_poll);
#else
static_assert(arch::kSysPoll == -1);
#endif
static_assert(arch::kSysPpoll == __NR_ppoll);
static_assert(arch::kSysRtSigaction == __NR_rt_sigaction);
static_assert(arch::kSysExitGroup == __NR_exit_group);

static_assert(arch::kSigxfsz == SIGXFSZ);
static_assert(abi::kEintr == EINTR);
static_assert(abi::kEagain == EAGAIN);
static_assert(abi::kPollOut == POLLOUT);
static_assert(abi::kIovMax == UIO_MAXIOV);

// Every architecture's header defines the kernel's struct sigaction for
// rt_sigaction (x86-64 and s390x beside an older one for 32-bit code), so
// the whole layout is compared: the size, which holds the mask's, and each
// field's offset. A restorer is compared where either side has one, so that
// one missing on either side fails.
using KernelSigAction = struct sigaction;

template <typename T>
concept HasRestorer = requires(T action) {
  action.restorer;
};
template <typename T>
concept HasKernelRestorer = requires(T action) {
  action.sa_restorer;
};

template <typename Ours, typename Kernels>
constexpr bool RestorersAgree() {
  if constexpr (HasRestorer<Ours> && HasKernelRestorer<Kernels>) {
    return offsetof(Ours, restorer) == offsetof(Kernels, sa_restorer);
  } else {
    return HasRestorer<Ours> == HasKernelRestorer<Kernels>;
  }
}

static_assert(sizeof(arch::SigAction) == sizeof(KernelSigAction));
static_assert(offsetof(arch::SigAction, handler) ==
              offsetof(KernelSigAction, sa_handler));
static_assert(offsetof(arch::SigAction, flags) ==
              offsetof(KernelSigAction, sa_flags));
static_assert(offsetof(arch::SigAction, mask) ==
              offsetof(KernelSigAction, sa_mask));
static_assert(sizeof(arch::SigAction::mask) ==
              sizeof(KernelSigAction::sa_mask));
static_assert(RestorersAgree<arch::SigAction, KernelSigAction>());

static_assert(sizeof(abi::IoVec) == sizeof(iovec));
static_assert(offsetof(abi::IoVec, base) == offsetof(iovec, iov_base));
static_assert(offsetof(abi::IoVec, length) == offsetof(iovec, iov_len));

static_assert(sizeof(abi::PollFd) == sizeof(pollfd));
static_assert(offsetof(abi::PollFd, fd) == offsetof(pollfd, fd));
static_assert(offsetof(abi::PollFd, events) == offsetof(pollfd, events));
static_assert(offsetof(abi::PollFd, revents) == offsetof(pollfd, revents));

static_assert(sizeof(abi::Timespec) == sizeof(__kernel_timespec));
static_assert(offsetof(abi::Timespec, seconds) ==
              offsetof(__kernel_timespec, tv_sec));
static_assert(offsetof(abi::Timespec, nanoseconds) ==
              offsetof(__kernel_timespec, tv_nsec));

}  // namespace
}  // namespace rt::internal
