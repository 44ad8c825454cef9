// SPDX-License-Identifier: MIT
// The hand-written floor for TEXT: the architecture layer's floor, given
// the numbers and shapes it takes from the same layer as the programs do.
// It is the instruction count's reference: the least that a program's
// usual path could run, written by hand.
#include "runtime/arch/arch.hpp"
#include "texts.h"

#define HAND_FLOOR_QUOTED(text) #text
#define HAND_FLOOR_QUOTE(text) HAND_FLOOR_QUOTED(text)

namespace {

namespace arch = rt::internal::arch;

// Never called: the floor's _start lies in its assembly, where the kernel
// enters it. A function holds it only so that it may take the operands.
[[gnu::used]] void HandFloor() {
  asm volatile(
      RT_ARCH_FLOOR_ASM(HAND_FLOOR_QUOTE(TEXT))
      :
      : [signal] "i"(arch::kSigxfsz), [sigaction] "i"(arch::kSysRtSigaction),
        [write] "i"(arch::kSysWrite), [exit] "i"(arch::kSysExitGroup),
        [handler_at] "i"(__builtin_offsetof(arch::SigAction, handler)),
        [size] "i"(sizeof(arch::SigAction)),
        [mask] "i"(sizeof(arch::SigAction::mask)),
        [length] "i"(sizeof TEXT - 1));
}

}  // namespace
