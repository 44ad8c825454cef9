// SPDX-License-Identifier: MIT
// The hand-written floor for TEXT: the target's floor (FLOOR_HEADER, one
// of floors/), given the numbers and shapes it takes from the same layer
// as the programs do. It is the instruction count's reference: the least
// that a program's usual path could run, written by hand.
//
// Each floor header defines HAND_FLOOR_ASM(text), the floor as assembly,
// which this file places in a function of its own, in the architecture's
// own words. It ignores SIGXFSZ as the start does, with the branch on the
// answer that a refusal needs, writes the text with one write, makes the
// one comparison and branch that a write loop's usual path needs, and
// exits with status 0 (both ends of each branch go on alike: the floor
// goes no further). Its data follows its code, each address one
// step from the program counter, unless its header says otherwise. Its
// operands are the layer's numbers, the disposition's shape ([handler_at],
// [size]) and the text's [length]; `text` is the text as a quoted string.
// The bytes before the handler are a `.fill`, which takes a count of 0
// quietly, where GNU as warns of a `.zero` of 0.
#include "runtime/arch/arch.hpp"
#include FLOOR_HEADER
#include "texts.h"

#define HAND_FLOOR_QUOTED(text) #text
#define HAND_FLOOR_QUOTE(text) HAND_FLOOR_QUOTED(text)

namespace {

namespace arch = rt::internal::arch;

// Never called: the floor's _start lies in its assembly, where the kernel
// enters it. A function holds it only so that it may take the operands.
[[gnu::used]] void HandFloor() {
  asm volatile(
      HAND_FLOOR_ASM(HAND_FLOOR_QUOTE(TEXT))
      :
      : [signal] "i"(arch::kSigxfsz), [sigaction] "i"(arch::kSysRtSigaction),
        [write] "i"(arch::kSysWrite), [exit] "i"(arch::kSysExitGroup),
        [handler_at] "i"(__builtin_offsetof(arch::SigAction, handler)),
        [size] "i"(sizeof(arch::SigAction)),
        [mask] "i"(sizeof(arch::SigAction::mask)),
        [length] "i"(sizeof TEXT - 1));
}

}  // namespace
