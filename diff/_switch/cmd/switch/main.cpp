// SPDX-License-Identifier: MIT
// switch: greets one fixed name on standard output.
#include "internal/switchpkg/switch.hpp"

int main() { switchpkg::Say<"Zemb">(); }
