// SPDX-License-Identifier: MIT
// A program whose system calls carry constants that no other program's do,
// for the ELF test to find in the registers that each trap reads, where
// nothing runs the program. Each call fails before the kernel reads what
// it points to: there is no descriptor 71, and no signal set of 84 bytes.
#include "runtime/arch/arch.hpp"
#include "runtime/write_formatted.hpp"

int main() {
  namespace arch = rt::internal::arch;
  static_cast<void>(arch::Syscall3<arch::kSysWrite>(71, 52, 93));
  static_cast<void>(arch::Syscall4<arch::kSysRtSigaction>(81, 66, 47, 84));
  static_cast<void>(rt::WriteFormatted("system calls made\n"));
}
