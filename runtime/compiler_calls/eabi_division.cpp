// SPDX-License-Identifier: MIT
// __aeabi_uldivmod, the EABI's unsigned 64-bit division, for armeb, whose
// compiler's libgcc is armel's, little-endian: an unoptimised build's
// digits call it. It answers the quotient in r0:r1 and the remainder in
// r2:r3, as no C++ function returns, so an entry in assembly calls one
// that writes both to its stack and loads them from there, in the order
// that the EABI pairs a 64-bit value's registers in either byte order.
#include "runtime/integers.hpp"
#include "runtime/internal/divide.hpp"

extern "C" [[gnu::used, gnu::visibility("hidden")]] void RuntimeDivide(
    rt::Uint64 dividend, rt::Uint64 divisor, rt::internal::Division* division) {
  *division = rt::internal::Divide(dividend, divisor);
}

// The stack stays 8-byte aligned: 8 bytes pushed and 24 reserved, the
// pointer argument's word and the two results.
asm("  .syntax unified\n"
    "  .text\n"
    "  .globl __aeabi_uldivmod\n"
    "  .hidden __aeabi_uldivmod\n"
    "  .arm\n"
    "  .type __aeabi_uldivmod, %function\n"
    "__aeabi_uldivmod:\n"
    "  push {r4, lr}\n"
    "  sub sp, sp, #24\n"
    "  add r4, sp, #8\n"
    "  str r4, [sp]\n"
    "  bl RuntimeDivide\n"
    "  ldm r4, {r0-r3}\n"
    "  add sp, sp, #24\n"
    "  pop {r4, pc}\n"
    "  .size __aeabi_uldivmod, . - __aeabi_uldivmod\n");
