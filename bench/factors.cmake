# SPDX-License-Identifier: MIT
# How many times its hand-written floor's instructions a program may run
# (INSTRUCTION_FACTOR), by the target's layer (`family`): 2.5, and more
# where compiled code must do what no hand-written program needs, for the
# reason beside each.
set(INSTRUCTION_FACTOR 2.5)
if(family STREQUAL "hppa")
  # No addressing of data relative to the program counter: each address
  # is loaded from the GOT, whose words the entry relocates at ten
  # instructions each, before RuntimeStart.
  set(INSTRUCTION_FACTOR 4.5)
elseif(family STREQUAL "mips")
  # It reaches its data from the program counter, where compiled code goes
  # through the GOT, which the entry moves an entry at a time. Each section
  # that the code reaches through a GOT page (its texts, the disposition,
  # the rest of the write) makes the linker reserve the GOT more entries,
  # and both compilers load each address in two instructions.
  set(INSTRUCTION_FACTOR 4.5)
elseif(family STREQUAL "powerpc")
  # Compiled code reaches each text through a word of .got2, loaded from
  # a base that each function derives from its own address, and the entry
  # relocates each of those words first, seven instructions a word.
  set(INSTRUCTION_FACTOR 4.5)
elseif(family STREQUAL "ppc64")
  # The entry applies the records of every function's descriptor, which
  # nothing reads but which would otherwise be left unapplied, seven
  # instructions a record (two a function); and each address takes two
  # instructions from the TOC, as on ppc64le.
  set(INSTRUCTION_FACTOR 5)
elseif(family STREQUAL "ppc64le")
  # No PC-relative data addressing: each address takes two instructions
  # from the TOC, which g++ spends on each text apart where clang shares
  # one; and the branch that turns a failure into -errno follows every
  # `sc` but rt_sigaction's.
  set(INSTRUCTION_FACTOR 2.6)
elseif(family STREQUAL "sparc")
  # No PC-relative data addressing: the code finds the GOT through a call
  # to a thunk, each address takes three instructions from it, and
  # RuntimeStart opens a register window; and the branch that turns a
  # failure into -errno follows every call, rt_sigaction's and
  # exit_group's too.
  set(INSTRUCTION_FACTOR 2.7)
endif()
