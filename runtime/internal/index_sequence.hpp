// SPDX-License-Identifier: MIT
// The indices 0 to kCount - 1 as a pack, as std::make_index_sequence
// gives them: made by halves, so that the 512 operands of the longest
// line take nine steps of templates rather than one each, which would
// pass the compilers' template depth.
//
//   template <rt::Size... kIndices>
//   void Each(rt::internal::IndexSequence<kIndices...>);
//   Each(rt::internal::MakeIndexSequence<3>{});   // kIndices: 0, 1, 2
#ifndef RUNTIME_INTERNAL_INDEX_SEQUENCE_HPP_
#define RUNTIME_INTERNAL_INDEX_SEQUENCE_HPP_

#include "runtime/integers.hpp"

namespace rt::internal {

template <Size... kIndices>
struct IndexSequence {};

template <typename Front, typename Back>
struct Joined;
template <Size... kFront, Size... kBack>
struct Joined<IndexSequence<kFront...>, IndexSequence<kBack...>> {
  using Type = IndexSequence<kFront..., (sizeof...(kFront) + kBack)...>;
};

template <Size kCount>
struct Indices {
  using Type =
      typename Joined<typename Indices<kCount / 2>::Type,
                      typename Indices<kCount - kCount / 2>::Type>::Type;
};
template <>
struct Indices<0> {
  using Type = IndexSequence<>;
};
template <>
struct Indices<1> {
  using Type = IndexSequence<0>;
};

template <Size kCount>
using MakeIndexSequence = typename Indices<kCount>::Type;

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_INDEX_SEQUENCE_HPP_
