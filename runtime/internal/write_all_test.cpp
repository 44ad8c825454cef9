// SPDX-License-Identifier: MIT
#include "runtime/internal/write_all.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <deque>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <tuple>

#include "runtime/testing/fake_kernel.hpp"
#include "runtime/testing/gatherings.hpp"

namespace rt::internal {
namespace {

struct WriteAllCase {
  const char* name;
  std::deque<long> writev_script;
  std::deque<long> poll_script;
  std::string written;
  int error;
  int writev_calls;
  int poll_calls;
};

void PrintTo(const WriteAllCase& c, std::ostream* out) { *out << c.name; }

using K = FakeKernel;

// The text is "" + "Hello " + "Zemb": three pieces, the first one empty and
// the last one not, so that a loop that drops the last piece or hands over
// one past it is seen to.
constexpr char kText[] = "Hello Zemb";

// One case a line, so that the cases read as a table.
// clang-format off
const WriteAllCase kCases[] = {
  // name                              writev answers                  poll answers    written    error   writev poll
  {"WholeAtOnce",                       {},                             {},              kText,     0,      1,     0},
  {"PartialInsideAPiece",               {K::Take(3), K::Take(5)},       {},              kText,     0,      3,     0},
  {"PartialAtAPieceBoundary",           {K::Take(6)},                   {},              kText,     0,      2,     0},
  {"OneByteAtATime",                    std::deque<long>(10, 1),        {},              kText,     0,      10,    0},
  {"InterruptedIsRetried",              {K::Fail(EINTR), K::Fail(EINTR)}, {},            kText,     0,      3,     0},
  {"WouldBlockWaitsUntilWritable",      {K::Fail(EAGAIN)},              {},              kText,     0,      2,     1},
  {"WouldBlockAfterAPartialWrite",      {K::Take(4), K::Fail(EAGAIN)},  {},              kText,     0,      3,     1},
  {"InterruptedWaitIsRetried",          {K::Fail(EAGAIN), K::Fail(EAGAIN)}, {K::Fail(EINTR)}, kText, 0,   3,     2},
  {"FailedWaitStops",                   {K::Fail(EAGAIN)},              {K::Fail(ENOMEM)}, "",      ENOMEM, 1,     1},
  {"BadDescriptorStops",                {K::Fail(EBADF)},               {},              "",        EBADF,  1,     0},
  {"BrokenPipeStops",                   {K::Fail(EPIPE)},               {},              "",        EPIPE,  1,     0},
  {"FullDeviceStopsAfterAPartialWrite", {K::Take(7), K::Fail(ENOSPC)},  {},              "Hello Z", ENOSPC, 2,     0},
  {"FileSizeLimitStopsAfterAPartialWrite", {K::Take(5), K::Fail(EFBIG)}, {},             "Hello",   EFBIG,  2,     0},
  {"KernelTakingNothingStops",          {K::Take(0)},                   {},              "",        0,      1,     0},
};
// clang-format on

// The pieces to write lie at the front of a larger buffer, as a gathered
// write's do on a stack: a loop that reads past its last piece meets an
// empty piece and then one that is visibly wrong, so an overrun fails here
// every time rather than by the luck of what lies beyond.
class WriteAllTest
    : public testing::TestWithParam<std::tuple<Gathering, WriteAllCase>> {
 protected:
  std::array<abi::IoVec, 5> buffer_{PieceOf(""), PieceOf("Hello "),
                                    PieceOf("Zemb"), PieceOf(""),
                                    PieceOf("OVERRUN")};
  std::span<abi::IoVec> pieces_{buffer_.data(), 3};
};

TEST_P(WriteAllTest, WritesEveryByteOnceOrStopsOnAnError) {
  const auto& [gathering, c] = GetParam();
  FakeKernel kernel;
  kernel.writev_script = c.writev_script;
  kernel.poll_script = c.poll_script;

  const WriteResult result = WriteAllBy(gathering, kernel, 1, pieces_);

  EXPECT_EQ(kernel.written, c.written);
  EXPECT_EQ(result.bytes, c.written.size());
  EXPECT_EQ(result.error, c.error);
  EXPECT_EQ(kernel.writev_calls, c.writev_calls);
  EXPECT_EQ(kernel.poll_calls, c.poll_calls);
  EXPECT_EQ(kernel.last_fd, 1);
  EXPECT_EQ(kernel.empty_pieces, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WriteAllTest,
                         testing::Combine(testing::ValuesIn(kGatherings),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                           return NameOf(std::get<0>(info.param)) +
                                  std::get<1>(info.param).name;
                         });

class WriteAll : public testing::TestWithParam<Gathering> {};

INSTANTIATE_TEST_SUITE_P(Gatherings, WriteAll, testing::ValuesIn(kGatherings),
                         GatheringName());

TEST_P(WriteAll, MakesNoCallForAnEmptyText) {
  FakeKernel kernel;
  std::array pieces{PieceOf(""), PieceOf("")};

  const WriteResult result = WriteAllBy(GetParam(), kernel, 1, pieces);

  EXPECT_EQ(result.bytes, 0U);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(kernel.writev_calls, 0);
}

TEST_P(WriteAll, WaitsWithoutATimeoutForTheDescriptorItWritesTo) {
  FakeKernel kernel;
  kernel.writev_script = {FakeKernel::Fail(EAGAIN)};
  std::array pieces{PieceOf("x")};

  static_cast<void>(WriteAllBy(GetParam(), kernel, 7, pieces));

  EXPECT_EQ(kernel.last_poll.fd, 7);
  EXPECT_EQ(kernel.last_poll.events, abi::kPollOut);
  EXPECT_EQ(kernel.last_poll_timeout_ms, -1);
  EXPECT_EQ(kernel.last_fd, 7);
}

// Pieces longer together than SIZE_MAX: no address space holds them, but
// the arithmetic must not know that. Each byte the kernel takes is counted,
// whatever the pieces would add up to, and a count of them that wrapped,
// to 1 here, would take the first byte for the whole text. The kernel
// reads only the first byte, which is real.
TEST_P(WriteAll, CountsWhatItTakesOfPiecesLongerTogetherThanAnyCount) {
  FakeKernel kernel;
  kernel.writev_script = {FakeKernel::Take(1), FakeKernel::Fail(EIO)};
  constexpr std::size_t kHalf = std::numeric_limits<std::size_t>::max() / 2;
  const char first = 'x';
  std::array pieces{abi::IoVec{&first, kHalf + 1},
                    abi::IoVec{&first, kHalf + 1}, abi::IoVec{&first, 1}};

  const WriteResult result = WriteAllBy(GetParam(), kernel, 1, pieces);

  EXPECT_EQ(kernel.written, "x");
  EXPECT_EQ(result.bytes, 1U);
  EXPECT_EQ(result.error, EIO);
}

// Pieces that hold SIZE_MAX bytes together, a count that read as an
// answer would be -1, which is EPERM: the failure must not be taken for
// the whole text written.
TEST_P(WriteAll, TakesNoFailureForTheWholeOfPiecesLongerThanAnyAnswer) {
  FakeKernel kernel;
  kernel.writev_script = {FakeKernel::Fail(EPERM)};
  constexpr std::size_t kHalf = std::numeric_limits<std::size_t>::max() / 2;
  const char first = 'x';
  std::array pieces{abi::IoVec{&first, kHalf + 1}, abi::IoVec{&first, kHalf}};

  const WriteResult result = WriteAllBy(GetParam(), kernel, 1, pieces);

  EXPECT_EQ(result.bytes, 0U);
  EXPECT_EQ(result.error, EPERM);
}

}  // namespace
}  // namespace rt::internal
