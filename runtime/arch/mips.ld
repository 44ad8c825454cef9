/* SPDX-License-Identifier: MIT */
/* The MIPS entry's link-time facts (runtime/arch/mips.hpp): how far gp's
   value and RuntimeStart lie from where the entry's `bal` returns, which
   the entry adds to ra. Given to the linker as an input file, it adds to
   the linker's own layout. GNU ld and lld both compute the differences,
   which an assembler cannot where the compiler puts the entry before
   RuntimeStart (clang does), and which lld's _gp_disp, what .cpload would
   take, does not give to code that link-time optimisation compiles. The
   link fails where RuntimeStart is beyond the 16 bits of one addition. */
RuntimeGpFromEntry = _gp - RuntimeEntryReturn;
RuntimeStartFromEntry = RuntimeStart - RuntimeEntryReturn;
ASSERT(RuntimeStartFromEntry + 0x8000 < 0x10000,
       "RuntimeStart is beyond the reach of the MIPS entry's 16-bit offset");
