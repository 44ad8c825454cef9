// SPDX-License-Identifier: MIT
// Both forms of the write loop's gathering (write_all.hpp), for the tests
// that hold every form to the same behaviour wherever they run, whichever
// form the target compiles.
//
//   INSTANTIATE_TEST_SUITE_P(Gatherings, WriteAllTest,
//                            testing::ValuesIn(kGatherings), GatheringName());
//   ... WriteAllBy(GetParam(), kernel, fd, pieces) ...
#ifndef RUNTIME_TESTING_GATHERINGS_HPP_
#define RUNTIME_TESTING_GATHERINGS_HPP_

#include <ostream>
#include <string>

#include "runtime/internal/write_all.hpp"

namespace rt::internal {

inline constexpr Gathering kGatherings[] = {Gathering::kSkipping,
                                            Gathering::kBranchless};

inline std::string NameOf(Gathering gathering) {
  return gathering == Gathering::kSkipping ? "Skipping" : "Branchless";
}

inline void PrintTo(Gathering gathering, std::ostream* out) {
  *out << NameOf(gathering);
}

// A test's name for the gathering that is its parameter.
struct GatheringName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return NameOf(info.param);
  }
};

// WriteAll with the form of gathering that `gathering` names.
template <typename K, typename Pieces>
WriteResult WriteAllBy(Gathering gathering, K& kernel, int fd,
                       Pieces&& pieces) {
  return gathering == Gathering::kSkipping
             ? WriteAll<Gathering::kSkipping>(kernel, fd, pieces)
             : WriteAll<Gathering::kBranchless>(kernel, fd, pieces);
}

}  // namespace rt::internal

#endif  // RUNTIME_TESTING_GATHERINGS_HPP_
