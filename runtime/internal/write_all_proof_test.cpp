// SPDX-License-Identifier: MIT
// The write loop against every sequence of kernel answers up to a depth,
// over every list of up to 4 pieces of 0 to 3 bytes (write_all.hpp says
// what that proves): the pieces as they are, and formed whole into one
// buffer first, as the output operations form a text that fits one. Each
// run is judged by properties, not by a list of expected outcomes, and the
// first run that breaks one is reported with the pieces and the answers
// that led to it.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/internal/write_all.hpp"
#include "runtime/internal/write_texts.hpp"
#include "runtime/testing/gatherings.hpp"
#include "runtime/testing/model_kernel.hpp"

namespace rt::internal {
namespace {

constexpr std::size_t kMaxPieces = 4;
constexpr int kMaxPieceBytes = 3;

// No byte of the text is repeated, so that a byte delivered twice or out of
// order cannot pass for the right one.
constexpr std::string_view kText = "abcdefghijkl";
static_assert(kText.size() == kMaxPieces * std::size_t{kMaxPieceBytes});

// Every list of up to kMaxPieces lengths of 0 to kMaxPieceBytes.
std::vector<std::vector<int>> EveryListOfLengths() {
  std::vector<std::vector<int>> lists{{}};
  for (std::size_t first = 0; first < lists.size(); ++first) {
    if (lists[first].size() == kMaxPieces) continue;
    for (int length = 0; length <= kMaxPieceBytes; ++length) {
      std::vector<int> longer = lists[first];
      longer.push_back(length);
      lists.push_back(longer);
    }
  }
  return lists;
}

// The pieces of a list, cut from kText one after another.
std::vector<abi::IoVec> PiecesOf(const std::vector<int>& lengths) {
  std::vector<abi::IoVec> pieces;
  std::size_t at = 0;
  for (const int length : lengths) {
    pieces.push_back(
        PieceOf(kText.substr(at, static_cast<std::size_t>(length))));
    at += static_cast<std::size_t>(length);
  }
  return pieces;
}

std::string_view TextOf(const std::vector<int>& lengths) {
  std::size_t size = 0;
  for (const int length : lengths) size += static_cast<std::size_t>(length);
  return kText.substr(0, size);
}

// How a list of texts reaches the write loop: as its pieces, or formed
// whole into one buffer.
enum class Path { kPieces, kWhole };

// The one piece of `lengths`' texts formed whole in `buffer`.
std::vector<abi::IoVec> FormedWhole(const std::vector<int>& lengths,
                                    char* buffer) {
  std::vector<Text> texts;
  for (const abi::IoVec& piece : PiecesOf(lengths)) {
    texts.emplace_back(static_cast<const char*>(piece.base), piece.length);
  }
  const Formed formed = FormWhole(texts, buffer);
  if (!formed.fits) return {};
  return {PieceOf(formed.whole)};
}

bool Stops(Answered answered) {
  return answered == Answered::kNothing || answered == Answered::kFailed;
}

// The first property that a run breaks, or "".
std::string BrokenProperty(const ModelKernel& kernel, const WriteResult& result,
                           std::string_view text) {
  if (!kernel.violation().empty()) return kernel.violation();
  if (kernel.overran()) return "more calls than the answers justify";
  const std::string& received = kernel.received();
  if (!text.starts_with(received)) return "bytes that are not the text's";
  if (result.bytes != received.size()) return "a count other than delivered";
  const std::vector<Answered>& answers = kernel.answers();
  if (!answers.empty() && answers.back() == Answered::kWouldBlock) {
    return "EAGAIN and then no wait";
  }
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (!Stops(answers[i])) continue;
    if (i + 1 != answers.size()) return "a call after the loop had to stop";
    if (result.error != kernel.last_error()) return "an error other than met";
    return "";
  }
  if (received != text) return "not every byte, and nothing stopped it";
  if (result.error != 0) return "an error that no answer gave";
  return "";
}

std::string Describe(Path path, const std::vector<int>& lengths, Tail tail,
                     const ModelKernel& kernel) {
  std::string out = path == Path::kWhole ? "formed whole from " : "";
  out += "pieces of";
  for (const int length : lengths) {
    out += ' ';
    out += std::to_string(length);
  }
  out += tail == Tail::kCooperate ? ", co-operating" : ", repeating";
  out += " after the depth; answers:";
  const char* names[] = {"took",   "nothing", "EINTR",
                         "EAGAIN", "waited",  "failed"};
  for (const Answered answered : kernel.answers()) {
    out += ' ';
    out += names[static_cast<int>(answered)];
  }
  out += "; received \"";
  out += kernel.received();
  return out + '"';
}

// Runs every sequence of answers to the depth against one list of pieces
// and one tail; returns the first broken property, described, or "".
std::string FirstBrokenRun(Gathering gathering, Path path,
                           const std::vector<int>& lengths, Tail tail,
                           long& sequences) {
  const std::string_view text = TextOf(lengths);
  std::vector<char> whole(kWholeTextBound);
  const std::vector<abi::IoVec> pieces =
      path == Path::kWhole ? FormedWhole(lengths, whole.data())
                           : PiecesOf(lengths);
  if (pieces.empty() && path == Path::kWhole) return "no whole text formed";
  ChoiceSequences choices(WRITE_ALL_PROOF_DEPTH);
  do {
    ++sequences;
    // Past the pieces, an empty one and one outside the text, so that a
    // loop that reads past its end is seen to.
    std::array<abi::IoVec, kMaxPieces + 2> buffer{};
    std::copy(pieces.begin(), pieces.end(), buffer.begin());
    buffer[pieces.size() + 1] = PieceOf("OVERRUN");
    ModelKernel kernel(choices, tail, pieces);

    const WriteResult result =
        WriteAllBy(gathering, kernel, abi::kStdout,
                   std::span(buffer.data(), pieces.size()));

    std::string broken = BrokenProperty(kernel, result, text);
    if (!broken.empty()) {
      broken += " (";
      broken += Describe(path, lengths, tail, kernel);
      return broken + ')';
    }
  } while (choices.Next());
  return "";
}

// Both forms of the gathering, whichever the target compiles.
class WriteAllProof : public testing::TestWithParam<Gathering> {};

INSTANTIATE_TEST_SUITE_P(Gatherings, WriteAllProof,
                         testing::ValuesIn(kGatherings), GatheringName());

TEST_P(WriteAllProof, EverySequenceOfAnswersToTheDepthKeepsEveryProperty) {
  const auto started = std::chrono::steady_clock::now();
  long sequences = 0;
  long least_sequences = 0;
  std::string failure;
  for (const std::vector<int>& lengths : EveryListOfLengths()) {
    // A first writev has at least one answer per byte and 11 others.
    const auto bytes = static_cast<long>(TextOf(lengths).size());
    if (bytes > 0) least_sequences += 4 * (11 + bytes);
    for (const Path path : {Path::kPieces, Path::kWhole}) {
      for (const Tail tail : {Tail::kCooperate, Tail::kRepeat}) {
        if (failure.empty()) {
          failure = FirstBrokenRun(GetParam(), path, lengths, tail, sequences);
        }
      }
    }
  }
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - started;

  EXPECT_EQ(failure, "");
  EXPECT_GE(sequences, least_sequences);
  std::cout << "depth " << WRITE_ALL_PROOF_DEPTH << ": " << sequences
            << " sequences in " << took.count() << " s\n";
  RecordProperty("sequences", std::to_string(sequences));
}

}  // namespace
}  // namespace rt::internal
