# SPDX-License-Identifier: MIT
# What every cross build for Linux shares, for the toolchain file that has
# set CMAKE_SYSTEM_PROCESSOR, CROSS_TRIPLET (Debian's cross compilers are
# <triplet>-g++) and CROSS_QEMU (the qemu-user program that runs what they
# build): not every triplet is <processor>-linux-gnu, nor every emulator
# qemu-<processor>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
# The target's headers and libraries come from its own root only.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests link against the target's C library, which the emulator finds
# under that root; the programs need nothing from it.
set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/bin/${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})
