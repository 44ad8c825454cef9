// SPDX-License-Identifier: MIT
// A dynamically linked C++ program that writes TEXT with iostreams.
#include <iostream>

#include "texts.h"

int main() { std::cout << TEXT; }
