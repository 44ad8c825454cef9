// SPDX-License-Identifier: MIT
// switch: greets one fixed name on standard output.
#include "internal/switchpkg/switch.hpp"

// A string_view literal carries its length, which a plain literal's
// conversion would count with strlen in an unoptimised build.
int main() { switchpkg::Say("Zemb"); }
