/* The floor: the least a program can do to write TEXT. No C library and no
   start-up code; the kernel jumps straight here. */
#include "texts.h"

static const char kText[] = TEXT;

/* NOLINTNEXTLINE(bugprone-reserved-identifier): the ELF entry point. */
__attribute__((noreturn)) void _start(void) {
  long ignored;
  __asm__ volatile("syscall"
                   : "=a"(ignored)
                   : "a"(1L), "D"(1L), "S"(kText), "d"(sizeof kText - 1)
                   : "rcx", "r11", "memory");
  __asm__ volatile("syscall" : : "a"(231L), "D"(0L));
  __builtin_unreachable();
}
