# SPDX-License-Identifier: MIT
# What every cross build for Linux shares, for the toolchain file that has
# set CMAKE_SYSTEM_PROCESSOR: Debian's cross compilers for that processor
# (g++-<processor>-linux-gnu), and qemu-user to run what they build.
set(CMAKE_SYSTEM_NAME Linux)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# The target's headers and libraries come from its own root only.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests link against the target's C library, which the emulator finds
# under that root; the programs need nothing from it.
set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/bin/qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${triplet})
