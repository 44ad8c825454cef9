// SPDX-License-Identifier: MIT
// The defects of a compiler that the run time works around, each named for
// the defect and defined only for the compilers, versions and targets that
// have it, with the versions tried. The code that works around one names
// it, and no other compiler pays for it.
//
//   #if defined(RT_GCC_SH4_MISCOMPILES_SKIPPING_LOOP)
//   ... the form that it compiles right ...
//   #endif
#ifndef RUNTIME_INTERNAL_COMPILER_DEFECTS_HPP_
#define RUNTIME_INTERNAL_COMPILER_DEFECTS_HPP_

// g++ for sh4 at -O1 and above emits the loop that skips a text's empty
// pieces (write_all.hpp) with its first branch reading a T bit that no
// length test set: memory_functions then writes "abcdef abcdf  ", which
// RuntimeProgramTest and LoadAddressTest catch in an sh4 tree. The byte
// loop that copies a text into one buffer (write_texts.hpp) fares the
// same: returns_3 wrote "3\n" and 13 NULs for "main returns 3\n". Tried: g++
// 12.2 (Debian 12) has it; g++ 14.2 (Debian 13) compiles the loop right in
// Release, RelWithDebInfo and MinSizeRel. g++ 13 was not tried, and keeps
// the workaround.
#if defined(__SH4__) && !defined(__clang__) && __GNUC__ < 14
#define RT_GCC_SH4_MISCOMPILES_SKIPPING_LOOP
#endif

// GNU as 2.40 for m68k writes a PC-relative reference to a merged string
// literal as the section plus the literal's offset plus 2, and GNU ld
// 2.40, merging the literals, resolves it to whatever literal began 2
// bytes on. A literal of one character and its NUL is reached wrong where
// the next one was merged elsewhere: long_line's blanks, followed by an
// empty literal that ld merged into the end of "end", were written as
// that NUL. The line's blank and line feed then come from an array of
// their own. -fno-merge-constants would not do: g++ 12's link-time code
// generation merges the literals even so.
#if defined(__mc68000__) && !defined(__clang__)
#define RT_GAS_M68K_MISPLACES_SHORT_MERGED_LITERALS
#endif

#endif  // RUNTIME_INTERNAL_COMPILER_DEFECTS_HPP_
