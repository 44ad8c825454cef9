// SPDX-License-Identifier: MIT
// A program that a signal ends: main calls the lowest address, which no
// program maps, and the kernel answers the fault with SIGSEGV, whose
// default is to end the process. A trap instruction would do it on a
// kernel, but qemu-sparc64 ends the process with status 1 at sparc64's
// software trap instead. The pointer is volatile, so that the compiler
// calls what it holds. Only the test of the `run` target's own check
// starts it.
int main() {
  void (*volatile nowhere)() = nullptr;
  // The null call is the point.
  // cppcheck-suppress nullPointer
  nowhere();  // NOLINT(clang-analyzer-core.CallAndMessage)
}
