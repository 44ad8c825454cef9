# SPDX-License-Identifier: MIT
# What every cross build for Linux shares, for the toolchain file that has
# set CMAKE_SYSTEM_PROCESSOR, CROSS_TRIPLET (Debian's cross compilers are
# <triplet>-g++) and CROSS_QEMU (the qemu-user program that runs what they
# build): not every triplet is <processor>-linux-gnu, nor every emulator
# qemu-<processor>. A toolchain file whose target the build machine's
# kernel runs itself sets CROSS_RUNS_NATIVELY, and its programs and tests
# then run without qemu, which still counts their instructions.
#
# It sets, for the build: TARGET_QEMU, the qemu-user program for the
# target, and TARGET_PROGRAM_EMULATOR, what the tests start the built
# programs through ("" where they run as they are).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
# The target's headers and libraries come from its own root only.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(TARGET_QEMU /usr/bin/${CROSS_QEMU})
# The tests link against the target's C library, which the emulator, or
# the target's own dynamic loader, finds under that root; the programs need
# nothing from it.
if(CROSS_RUNS_NATIVELY)
  set(TARGET_PROGRAM_EMULATOR "")
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CROSS_LOADER} --library-path /usr/${CROSS_TRIPLET}/lib)
else()
  set(TARGET_PROGRAM_EMULATOR ${TARGET_QEMU})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARGET_QEMU} -L /usr/${CROSS_TRIPLET})
endif()
