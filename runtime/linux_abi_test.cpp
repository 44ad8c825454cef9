// The run time declares the kernel ABI itself; the C library's headers, which
// only tests may use, must agree with every number and layout of it.
#include "runtime/linux_abi.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

namespace rt::abi {
namespace {

static_assert(kSysWritev == SYS_writev);
static_assert(kSysPoll == SYS_poll);
static_assert(kSysRtSigaction == SYS_rt_sigaction);
static_assert(kSysExitGroup == SYS_exit_group);
static_assert(kSigxfsz == SIGXFSZ);
static_assert(kEintr == EINTR);
static_assert(kEagain == EAGAIN);
static_assert(kStdout == STDOUT_FILENO);
static_assert(kPollOut == POLLOUT);

static_assert(sizeof(IoVec) == sizeof(iovec));
static_assert(offsetof(IoVec, base) == offsetof(iovec, iov_base));
static_assert(offsetof(IoVec, length) == offsetof(iovec, iov_len));

static_assert(sizeof(PollFd) == sizeof(pollfd));
static_assert(offsetof(PollFd, fd) == offsetof(pollfd, fd));
static_assert(offsetof(PollFd, events) == offsetof(pollfd, events));
static_assert(offsetof(PollFd, revents) == offsetof(pollfd, revents));

// SIG_IGN is a pointer constant, which static_assert cannot compare.
TEST(LinuxAbi, IgnoresASignalWithTheCLibrarysSigIgn) {
  EXPECT_EQ(reinterpret_cast<unsigned long>(SIG_IGN), kSigIgn);
}

}  // namespace
}  // namespace rt::abi
