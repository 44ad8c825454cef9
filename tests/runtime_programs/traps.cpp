// SPDX-License-Identifier: MIT
// A program that a signal ends: main runs the processor's trap
// instruction, which the kernel answers with a signal whose default is to
// end the process. Only the test of the `run` target's own check starts it.
int main() { __builtin_trap(); }
