/* SPDX-License-Identifier: MIT */
/* Links global_after_got.cpp's global right after the GOT, by the option
   -T, which INSERT makes add to the linker's own layout. */
SECTIONS { .after_got : { *(.after_got) } } INSERT AFTER .got;
