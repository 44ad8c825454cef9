/* SPDX-License-Identifier: MIT */
/* The MIPS entry's link-time facts (runtime/arch/mips.hpp), each a
   distance that the entry adds to ra, where its `bal` returns, or to
   another of them: got[0] and RuntimeStart from that return, and the
   GOT's size; minus the link address of that return, which added to ra
   gives the load bias. Given to the linker as an input file, it adds to
   the linker's own layout. GNU ld and lld both compute the differences,
   which an assembler cannot where the compiler puts the entry before
   RuntimeStart (clang does), and which lld's _gp_disp, what .cpload would
   take, does not give to code that link-time optimisation compiles. The
   link fails where one does not fit. */
RuntimeGotFromEntry = ADDR(.got) - RuntimeEntryReturn;
RuntimeGotSize = SIZEOF(.got);
RuntimeStartFromEntry = RuntimeStart - RuntimeEntryReturn;
RuntimeEntryLinkNegated = 0 - ABSOLUTE(RuntimeEntryReturn);
ASSERT(RuntimeStartFromEntry + 0x8000 < 0x10000,
       "RuntimeStart is beyond the reach of the MIPS entry's 16-bit offset");
ASSERT(RuntimeEntryReturn < 0x8000,
       "the MIPS entry is linked beyond the reach of a 16-bit offset");
ASSERT(RuntimeGotSize < 0x8000,
       "the GOT is beyond the reach of the MIPS entry's 16-bit offset");
