// Process start. The kernel jumps to _start with the stack holding argc,
// argv, the environment and the auxiliary vector; the programs read none of
// them. _start calls RuntimeStart, which calls main and, when main returns,
// ends the process with exit status 0 whatever main returned: a program's
// outcome never depends on what became of its output.
#include "runtime/linux_abi.hpp"
#include "runtime/syscall.hpp"

// The program's main, under a name that C++ lets us call: ISO C++ forbids
// calling main itself.
extern "C" int ProgramMain() asm("main");

// A write past the file-size limit raises SIGXFSZ, whose default ends the
// process; ignored, the write fails with EFBIG instead and the write loop
// stops as it does on any other error. One rt_sigaction with a zeroed mask
// and no flags is the cheapest form: SIG_IGN runs no handler, so it needs
// neither a restorer nor the old disposition. Every other signal is left
// as the process inherited it; SIGPIPE in particular keeps ending a writer
// whose reader has gone, as it does any command's.
extern "C" [[noreturn]] void RuntimeStart() {
  const rt::abi::SigAction ignore{rt::abi::kSigIgn, 0, 0, 0};
  static_cast<void>(rt::sys::RtSigaction(rt::abi::kSigxfsz, &ignore));
  static_cast<void>(ProgramMain());
  rt::sys::ExitGroup(0);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the ELF entry point's name.
asm(R"(
  .text
  .globl _start
  .type _start, @function
_start:
  xor %ebp, %ebp     # the outermost frame, for debuggers
  and $-16, %rsp     # the ABI wants 16-byte alignment at a call
  call RuntimeStart
  .size _start, . - _start
)");
