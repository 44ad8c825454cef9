/* SPDX-License-Identifier: MIT */
/* A statically linked C program that writes TEXT from main: the C library's
   start-up and stdio. */
#include <stdio.h>

#include "texts.h"

int main(void) { return fputs(TEXT, stdout) < 0; }
