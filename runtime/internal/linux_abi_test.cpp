// SPDX-License-Identifier: MIT
// The run time declares the kernel ABI itself; the C library's headers, which
// only tests may use, must agree with every number and layout of it, on
// whatever architecture the tests are built for.
#include "runtime/internal/linux_abi.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <ctime>

#include "runtime/arch/arch.hpp"

namespace rt::internal::abi {
namespace {

static_assert(arch::kSysWritev == SYS_writev);
#if defined(SYS_poll)
static_assert(arch::kSysPoll == SYS_poll);
#else
static_assert(arch::kSysPoll == -1);
#endif
static_assert(arch::kSysPpoll == SYS_ppoll);
static_assert(arch::kSysRtSigaction == SYS_rt_sigaction);
static_assert(arch::kSysExitGroup == SYS_exit_group);
static_assert(kSigxfsz == SIGXFSZ);
static_assert(kEintr == EINTR);
static_assert(kEagain == EAGAIN);
static_assert(kStdout == STDOUT_FILENO);
static_assert(kPollOut == POLLOUT);

static_assert(kIovMax == IOV_MAX);
static_assert(sizeof(IoVec) == sizeof(iovec));
static_assert(offsetof(IoVec, base) == offsetof(iovec, iov_base));
static_assert(offsetof(IoVec, length) == offsetof(iovec, iov_len));

static_assert(sizeof(PollFd) == sizeof(pollfd));
static_assert(offsetof(PollFd, fd) == offsetof(pollfd, fd));
static_assert(offsetof(PollFd, events) == offsetof(pollfd, events));
static_assert(offsetof(PollFd, revents) == offsetof(pollfd, revents));

static_assert(sizeof(Timespec) == sizeof(timespec));
static_assert(offsetof(Timespec, seconds) == offsetof(timespec, tv_sec));
static_assert(offsetof(Timespec, nanoseconds) == offsetof(timespec, tv_nsec));

// SIG_IGN is a pointer constant, which static_assert cannot compare.
TEST(LinuxAbi, IgnoresASignalWithTheCLibrarysSigIgn) {
  EXPECT_EQ(reinterpret_cast<unsigned long>(SIG_IGN), kSigIgn);
}

}  // namespace
}  // namespace rt::internal::abi
