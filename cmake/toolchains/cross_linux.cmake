# SPDX-License-Identifier: MIT
# What every cross build for Linux shares, for the toolchain file that has
# set CMAKE_SYSTEM_PROCESSOR and CROSS_TRIPLET (Debian's cross compilers
# are <triplet>-g++): not every triplet is <processor>-linux-gnu. How its
# programs run comes from its row of the table of targets
# (docs/targets.md), named as the toolchain file is: under the qemu-user
# program that the row names, natively (where the build machine's kernel
# runs them itself, and qemu still counts their instructions), or as
# files only, where the toolchain file says why in CROSS_NOT_RUN_BECAUSE.
#
# CROSS_COMPILER, which a preset sets, chooses the compiler: gcc, Debian's
# <triplet>-g++ (the default), or clang, clang-19 targeting the triplet,
# which links with lld-19 (cmake/Clang.cmake). Either way the triplet's own
# binutils archive, copy, disassemble, read and strip. The tests are built
# for the build machine (tests/build_machine.cmake).
#
# A toolchain file for a variant of its compilers' own target sets the
# flags that choose it (CROSS_TARGET_FLAGS) and the variant's triplet
# (CROSS_TARGET_TRIPLET); one for a target that Debian has no binutils or
# kernel headers for says so (CROSS_LLVM_TOOLS, CROSS_KERNEL_HEADERS off).
#
# It sets, for the build: TARGET_QEMU, the qemu-user program for the
# target; TARGET_PROGRAM_EMULATOR, what the tests start the built programs
# through ("" where they run as they are); and TARGET_PROGRAMS_RUN, off
# where nothing here runs them.
set(CMAKE_SYSTEM_NAME Linux)
# The toolchain file's name, its row's, taken before any other include.
get_filename_component(cross_preset ${CMAKE_PARENT_LIST_FILE} NAME_WE)
# try_compile reads this file again, in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_COMPILER)
if(NOT CROSS_COMPILER OR CROSS_COMPILER STREQUAL "gcc")
  set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
  set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
elseif(CROSS_COMPILER STREQUAL "clang")
  set(CMAKE_C_COMPILER clang-19)
  set(CMAKE_CXX_COMPILER clang++-19)
  set(CMAKE_C_COMPILER_TARGET ${CROSS_TRIPLET})
  set(CMAKE_CXX_COMPILER_TARGET ${CROSS_TRIPLET})
else()
  message(FATAL_ERROR "CROSS_COMPILER is gcc or clang, not ${CROSS_COMPILER}")
endif()
# Nothing built for the target links a library of the target's: the
# programs carry their own run time, and CMake's checks of the compiler,
# linked alike, then pass where the target has no C library at all.
set(CMAKE_EXE_LINKER_FLAGS_INIT -nostdlib)
# CROSS_TARGET_FLAGS, for a target that is a variant of its compilers' own
# (-mbig-endian, -m32, ...): given to every compilation and link, CMake's
# checks' too.
string(JOIN " " target_flags ${CROSS_TARGET_FLAGS})
foreach(language IN ITEMS C CXX)
  string(APPEND CMAKE_${language}_FLAGS_INIT " ${target_flags}")
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " ${target_flags}")
# The target's headers and libraries come from its own root only.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
# The triplet's binutils, which its g++ package brings too; or, for a
# target that Debian has no binutils for (CROSS_LLVM_TOOLS), LLVM's own,
# of clang's version.
string(REPLACE "_" "-" cross_package binutils-${CROSS_TRIPLET})
foreach(tool IN ITEMS ar ranlib objcopy objdump readelf strip)
  string(TOUPPER ${tool} TOOL)
  if(CROSS_LLVM_TOOLS)
    require_program(CMAKE_${TOOL} llvm-${tool}-19 llvm-19)
  else()
    require_program(CMAKE_${TOOL} ${CROSS_TRIPLET}-${tool} ${cross_package})
  endif()
endforeach()
# Nor a linker there: CMake's checks of the compiler link with lld too, as
# cmake/Clang.cmake has the build do, and clang is told that it is lld,
# whose options it then gives it (hexagon's own linker's are others).
if(CROSS_LLVM_TOOLS)
  require_program(CROSS_LLD ld.lld-19 lld-19)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
    " -fuse-ld=lld --ld-path=${CROSS_LLD}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../Targets.cmake)
read_target_row(${cross_preset} cross_row)
if(cross_row_qemu)
  require_program(TARGET_QEMU ${cross_row_qemu} qemu-user)
else()
  set(TARGET_QEMU "")
endif()
set(TARGET_PROGRAMS_RUN ON)
if(cross_row_run STREQUAL "natively")
  set(TARGET_PROGRAM_EMULATOR "")
elseif(NOT TARGET_QEMU)
  set(TARGET_PROGRAM_EMULATOR "")
  set(TARGET_PROGRAMS_RUN OFF)
else()
  set(TARGET_PROGRAM_EMULATOR ${TARGET_QEMU})
endif()
