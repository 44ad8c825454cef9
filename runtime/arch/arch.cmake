# SPDX-License-Identifier: MIT
# The build's half of the architecture layer: the facts of the target's
# architecture, for the build, its tests and its packages. The family's
# file beside this one (<family>.cmake) sets them, over the defaults
# below where it differs. The target is the processor that the build
# targets; a toolchain file sets it for a cross build. A 32-bit x86, ARM or
# MIPS processor goes by many names (i686, i586; armv7l, armv5tel; mips64,
# mipsisa32r6el, ...), and each family has one file.
#
# Every family's file sets these, which have no default:
#
#   RUNTIME_ARCH_ELF_MACHINE          the programs' e_machine
#   RUNTIME_ARCH_RELATIVE_RELOCATION  the header's kRelativeRelocation
#   RUNTIME_ARCH_SYSCALL_INSTRUCTION  the system call instruction's forms
#   RUNTIME_ARCH_KERNEL_ENTRIES       every mnemonic that enters the kernel
#
# build_facts_test.cpp holds the relocation facts to the header. The ELF
# test reads each program's code as objdump writes it, each run of blanks
# one blank and no '#', with the facts that name instructions: forms split
# by '|', of which one that ends in '*' takes any operands. The programs
# enter the kernel by the system call instruction's forms alone.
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
# What the compiler is told for the target.
set(RUNTIME_ARCH_COMPILE_OPTIONS)
# How the code gets its unwind tables, which a debugger reads for its
# frames; the programs never unwind themselves.
set(RUNTIME_ARCH_UNWIND_OPTIONS -fasynchronous-unwind-tables)
# What the compiler may call there beside the memory functions, which no
# library of the compiler's gives: the names of files of
# runtime/compiler_calls/ (division, eabi_division, alpha_division).
set(RUNTIME_ARCH_COMPILER_CALLS)
# The ABI, where a layer builds for more than one: a compiler workaround
# may be for one alone (cmake/CompilerWorkarounds.cmake).
set(RUNTIME_ARCH_ABI)
# The sections that a program loses after its link.
set(RUNTIME_ARCH_UNNEEDED_SECTIONS)
# How the link is asked for a static-pie. g++ 12 makes one that asks for
# an interpreter on arm, riscv, powerpc, ppc64, sparc and mips unless the
# linker is told not to.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS -static-pie LINKER:--no-dynamic-linker)
# What a family's static-pie options are where g++ has no -static-pie
# link for it and makes a fixed-address executable instead.
set(RUNTIME_ARCH_PIE_LINK -pie LINKER:--no-dynamic-linker LINKER:-z,text)
# What each program's link adds.
set(RUNTIME_ARCH_LINK_OPTIONS)
# The dynamic relocation table's section, where the run time needs one.
set(RUNTIME_ARCH_RELOCATIONS .rela.dyn)
# Whether the entry moves the GOT by the load bias.
set(RUNTIME_ARCH_GOT_FIXUP OFF)
# Whether the linker starts the data on a page of the file of its own.
set(RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN OFF)
# Whether the header defines RT_ARCH_ENTRY_RELOCATES.
set(RUNTIME_ARCH_ENTRY_RELOCATES OFF)
# An input file that adds to the linker's layout of a program on the run
# time's start, and one for that and the hand-written floors.
set(RUNTIME_ARCH_LINKER_SCRIPT)
set(RUNTIME_ARCH_LAYOUT_SCRIPT)
# Whether the entry point is a function descriptor, whose code word the
# kernel moves by the load bias.
set(RUNTIME_ARCH_ENTRY_DESCRIPTOR OFF)
# Whether the compiler's libgcc is the target's, for what the compiler
# calls (runtime/CMakeLists.txt); off where it is another's.
set(RUNTIME_ARCH_LIBGCC ON)
# Whether clang's link-time optimisation is done before the link, where
# the linker cannot read the compiler's bitcode (runtime/CMakeLists.txt).
set(RUNTIME_ARCH_LTO_BEFORE_LINK OFF)
# For the ELF test: the registers that the kernel may change at a system
# call beside its answer, with the stores and branches of the code that
# it reads for a value kept in one across the trap, and the instructions
# that must follow each trap. Most kernels change nothing else and ask for
# nothing after the trap.
set(RUNTIME_ARCH_KERNEL_CHANGES "")
set(RUNTIME_ARCH_STORES "")
set(RUNTIME_ARCH_BRANCHES "")
set(RUNTIME_ARCH_TRAP_PADDING "")
# For the ELF test, where nothing runs the programs: the register that
# carries a system call's number (none where the trap's immediate does),
# the argument registers in order, the stack pointer, and how many bytes
# the entry reserves below the kernel's stack pointer.
set(RUNTIME_ARCH_NUMBER_REGISTER "")
set(RUNTIME_ARCH_ARGUMENT_REGISTERS "")
set(RUNTIME_ARCH_STACK_POINTER "")
set(RUNTIME_ARCH_ENTRY_RESERVES 0)
# The kernel's facts, NAME=VALUE, where the machine has no kernel headers
# for the target (runtime/arch/build_facts_test.cpp).
set(RUNTIME_ARCH_KERNEL_FACTS)
include(${CMAKE_CURRENT_LIST_DIR}/${family}.cmake)
foreach(fact IN ITEMS ELF_MACHINE RELATIVE_RELOCATION
    SYSCALL_INSTRUCTION KERNEL_ENTRIES)
  if(NOT DEFINED RUNTIME_ARCH_${fact})
    message(FATAL_ERROR "runtime/arch/${family}.cmake sets no "
      "RUNTIME_ARCH_${fact}.")
  endif()
endforeach()
