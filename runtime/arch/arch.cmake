# SPDX-License-Identifier: MIT
# The build's half of the architecture layer: the facts of the target's
# architecture, from the file of its name beside this one, for the build,
# its tests and its packages: RUNTIME_ARCH_ELF_MACHINE, RUNTIME_ARCH_DEBIAN,
# RUNTIME_ARCH_LINK_OPTIONS, RUNTIME_ARCH_STATIC_PIE_OPTIONS (what asks
# for a static-pie), RUNTIME_ARCH_LINKER_SCRIPT (an input file
# that adds to the linker's layout of a program on the run time's start),
# RUNTIME_ARCH_LAYOUT_SCRIPT (one for that and the hand-written floors),
# RUNTIME_ARCH_ENTRY_DESCRIPTOR (the entry point is a function
# descriptor, whose code word the kernel moves by the load bias), RUNTIME_ARCH_RELOCATIONS (the dynamic
# relocation table's section), where the run time's code needs any,
# RUNTIME_ARCH_UNNEEDED_SECTIONS (those a program loses after its link),
# RUNTIME_ARCH_COMPILE_OPTIONS, RUNTIME_ARCH_SOURCES (what the compiler
# may call there beside the memory functions, for their archive),
# RUNTIME_ARCH_INSTRUCTION_FACTOR (the most
# instructions a program runs, as a multiple of its hand-written floor's),
# RUNTIME_ARCH_GOT_FIXUP, on where the entry moves the GOT by the load
# bias, RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN, on where the linker starts the
# data on a page of the file of its own, and, for the ELF test, what the
# header says of relocations: RUNTIME_ARCH_RELATIVE_RELOCATION (its
# kRelativeRelocation) and RUNTIME_ARCH_ENTRY_RELOCATES (on where it
# defines RT_ARCH_ENTRY_RELOCATES), which build_facts_test.cpp holds to
# it, and how the code enters the kernel, as objdump writes it with each
# run of blanks one blank and no '#': RUNTIME_ARCH_SYSCALL_INSTRUCTION
# (the system call instruction's forms, split by '|'; a form that ends in
# '*' takes any operands) and RUNTIME_ARCH_KERNEL_ENTRIES (every mnemonic
# that enters the kernel, split so, of which the programs use those forms
# alone), which the ELF test holds in each program's code. The target is the processor that
# the build targets; a toolchain file sets it for a cross build. A 32-bit
# x86, ARM or MIPS processor goes by many names (i686, i586; armv7l,
# armv5tel; mips64, mipsisa32r6el, ...), and each family has one file.
file(GLOB supported RELATIVE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(TRANSFORM supported REPLACE "\\.cmake$" "")
list(REMOVE_ITEM supported arch)
string(REGEX REPLACE "^i[3-6]86$" "i386" family ${CMAKE_SYSTEM_PROCESSOR})
string(REGEX REPLACE "^arm.*" "arm" family ${family})
string(REGEX REPLACE "^mips.*" "mips" family ${family})
string(REGEX REPLACE "^aarch64_be$" "aarch64" family ${family})
string(REGEX REPLACE "^riscv(32|64)$" "riscv" family ${family})
string(REGEX REPLACE "^sparc(64)?$" "sparc" family ${family})
string(REGEX REPLACE "^s390x?$" "s390" family ${family})
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT family IN_LIST supported)
  string(JOIN ", " supported ${supported})
  message(FATAL_ERROR
    "The run time is written for Linux on ${supported}; this build targets "
    "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}.")
endif()
set(RUNTIME_ARCH_COMPILE_OPTIONS)
set(RUNTIME_ARCH_SOURCES)
set(RUNTIME_ARCH_UNNEEDED_SECTIONS)
# How the linker is asked for a static-pie, where g++ cannot be.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS -static-pie)
# How many times its hand-written floor's instructions a program may run.
set(RUNTIME_ARCH_INSTRUCTION_FACTOR 2.5)
set(RUNTIME_ARCH_GOT_FIXUP OFF)
set(RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN OFF)
set(RUNTIME_ARCH_ENTRY_RELOCATES OFF)
set(RUNTIME_ARCH_LINKER_SCRIPT)
set(RUNTIME_ARCH_LAYOUT_SCRIPT)
set(RUNTIME_ARCH_ENTRY_DESCRIPTOR OFF)
# Whether the compiler's libgcc is the target's, for what the compiler
# calls (runtime/CMakeLists.txt); off where it is another's.
set(RUNTIME_ARCH_LIBGCC ON)
# Whether clang's link-time optimisation is done before the link, where
# the linker cannot read the compiler's bitcode (runtime/CMakeLists.txt).
set(RUNTIME_ARCH_LTO_BEFORE_LINK OFF)
# For the ELF test, split by '|' as objdump writes them: the registers
# that the kernel may change at a system call beside its answer, with the
# stores and branches of the code that it reads for a value kept in one
# across the trap, and the instructions that must follow each trap. Most
# kernels change nothing else and ask for nothing after the trap.
set(RUNTIME_ARCH_KERNEL_CHANGES "")
set(RUNTIME_ARCH_STORES "")
set(RUNTIME_ARCH_BRANCHES "")
set(RUNTIME_ARCH_TRAP_PADDING "")
# For the ELF test, where nothing runs the programs: the register that
# carries a system call's number (none where the trap's immediate does),
# the argument registers in order, split by '|', the stack pointer, and
# how many bytes the entry reserves below the kernel's stack pointer.
set(RUNTIME_ARCH_NUMBER_REGISTER "")
set(RUNTIME_ARCH_ARGUMENT_REGISTERS "")
set(RUNTIME_ARCH_STACK_POINTER "")
set(RUNTIME_ARCH_ENTRY_RESERVES 0)
# The kernel's facts, NAME=VALUE, where the machine has no kernel headers
# for the target (runtime/arch/build_facts_test.cpp).
set(RUNTIME_ARCH_KERNEL_FACTS)
include(${CMAKE_CURRENT_LIST_DIR}/${family}.cmake)
