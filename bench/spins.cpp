// SPDX-License-Identifier: MIT
// Never ends: what the instruction count must stop at its cap.
int main() {
  for (;;) {
    asm volatile("");
  }
}
