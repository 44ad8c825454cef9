/* SPDX-License-Identifier: MIT */
/* The text each program writes, for the reference programs that the
   benchmark measures it against. */
#ifndef BENCH_TEXTS_H_
#define BENCH_TEXTS_H_

#define SWITCH_TEXT "Hello Zemb"
#define VARS_TEXT "Title: lolkek\n"
#define CALCULATOR_TEXT "4\n"

#endif /* BENCH_TEXTS_H_ */
