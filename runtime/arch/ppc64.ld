/* SPDX-License-Identifier: MIT */
/* The link's address of the ELFv1 entry's code, for the code word of its
   descriptor (runtime/arch/ppc64.hpp): an absolute symbol, which needs no
   relocation record, where the code's own would get one. Given to the
   linker as an input file, it adds to the linker's own layout; each is
   defined only where the entry or the floor refers to it. */
PROVIDE_HIDDEN(RuntimeEntryLink = ABSOLUTE(RuntimeEntry));
PROVIDE_HIDDEN(RuntimeFloorLink = ABSOLUTE(RuntimeFloor));
