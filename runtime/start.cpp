// Process start. The kernel jumps to _start with the stack holding argc,
// argv, the environment and the auxiliary vector; the programs read none of
// them. _start calls main and, when main returns, ends the process with exit
// status 0 whatever main returned: a program's outcome never depends on what
// became of its output.
#include "runtime/linux_abi.hpp"

// main is called from assembly: ISO C++ forbids calling it from C++.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the ELF entry point's name.
extern "C" [[gnu::naked, noreturn]] void _start() {
  asm(R"(
    xor %%ebp, %%ebp     # the outermost frame, for debuggers
    and $-16, %%rsp      # the ABI wants 16-byte alignment at a call
    call main
    mov %0, %%eax
    xor %%edi, %%edi     # exit status 0
    syscall
  )" ::"i"(rt::abi::kSysExitGroup));
}
