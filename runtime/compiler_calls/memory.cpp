// SPDX-License-Identifier: MIT
// The four functions that GCC documents a freestanding program must supply,
// as the compiler may call them on its own (runtime/internal/memory.hpp).
// Built into a static library, so that a program links them only where its
// compiler called one: the shipped builds link none, and stay as small.
// This file is compiled with the compiler's own knowledge of them turned
// off, lest it turn their loops back into calls to themselves. Hidden, as
// they are the program's own: arc's linker calls default ones through PLT
// slots, with records that nothing would apply.
#include "runtime/internal/memory.hpp"

#include "runtime/integers.hpp"

extern "C" {

[[gnu::visibility("hidden")]] void* memcpy(void* to, const void* from,
                                           rt::Size count) {
  return rt::internal::MoveBytes(to, from, count);
}

[[gnu::visibility("hidden")]] void* memmove(void* to, const void* from,
                                            rt::Size count) {
  return rt::internal::MoveBytes(to, from, count);
}

[[gnu::visibility("hidden")]] void* memset(void* to, int value,
                                           rt::Size count) {
  return rt::internal::FillBytes(to, value, count);
}

[[gnu::visibility("hidden")]] int memcmp(const void* a, const void* b,
                                         rt::Size count) {
  return rt::internal::CompareBytes(a, b, count);
}

}  // extern "C"
