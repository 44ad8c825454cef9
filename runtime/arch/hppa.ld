/* SPDX-License-Identifier: MIT */
/* The address of the dynamic symbol table's first value, for the entry
   (runtime/arch/hppa.hpp), whose records name a symbol of it. Given to
   the linker as an input file, it adds to the linker's own layout. */
PROVIDE_HIDDEN(RuntimeSymbolValues = ADDR(.dynsym) + 4);
