// SPDX-License-Identifier: MIT
// The four functions that GCC documents a freestanding program must supply,
// as the compiler may call them on its own (runtime/internal/memory.hpp).
// Built into a static library, so that a program links them only where its
// compiler called one: the shipped builds link none, and stay as small.
// This file is compiled with the compiler's own knowledge of them turned
// off, lest it turn their loops back into calls to themselves.
#include "runtime/internal/memory.hpp"

#include "runtime/integers.hpp"

extern "C" {

void* memcpy(void* to, const void* from, rt::Size count) {
  return rt::internal::MoveBytes(to, from, count);
}

void* memmove(void* to, const void* from, rt::Size count) {
  return rt::internal::MoveBytes(to, from, count);
}

void* memset(void* to, int value, rt::Size count) {
  return rt::internal::FillBytes(to, value, count);
}

int memcmp(const void* a, const void* b, rt::Size count) {
  return rt::internal::CompareBytes(a, b, count);
}

}  // extern "C"
