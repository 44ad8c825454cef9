// SPDX-License-Identifier: MIT
// The integer types that the run time and the programs name, from the
// compiler's own predefined types rather than a library's header: the
// programs are built with no header but the tree's own (-nostdinc), so
// that a target needs only its compiler. Each is the very type that the
// target's <cstddef> or <cstdint> names, so that hosted code mixes them
// freely.
//
//   const rt::Int64 result = 4;
//   rt::Size length = sizeof "text" - 1;
#ifndef RUNTIME_INTEGERS_HPP_
#define RUNTIME_INTEGERS_HPP_

namespace rt {

using Size = decltype(sizeof 0);
using Int64 = __INT64_TYPE__;
using Uint64 = __UINT64_TYPE__;
using Uintptr = __UINTPTR_TYPE__;

}  // namespace rt

#endif  // RUNTIME_INTEGERS_HPP_
