# SPDX-License-Identifier: MIT
# What the tests know of the tree whose programs they test, beside the
# architecture's facts (runtime/arch/arch.cmake) and the emulator that
# runs its programs (TARGET_PROGRAM_EMULATOR): the tree, its version and
# whether it is the shipped build type, the release's time that its
# packages carry (packaging/CMakeLists.txt), the programs' ELF class, the
# toolchain file's name (a cross build's is named for the port it builds
# for), the compiler's target triplet, and each program's path
# (TESTED_PROGRAM_<name>), and its processor. build_machine.cmake hands the same to a tree of
# the build machine's own.
set(TESTED_TREE ${PROJECT_BINARY_DIR})
set(TESTED_VERSION ${PROJECT_VERSION})
set(TESTED_SHIPPED $<BOOL:$<CONFIG:Release>>)
set(TESTED_RELEASE_TIME ${CPACK_ZEMBTOOLS_RELEASE_TIME})
math(EXPR TESTED_ELF_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
set(TESTED_TOOLCHAIN "")
if(CMAKE_TOOLCHAIN_FILE)
  get_filename_component(TESTED_TOOLCHAIN ${CMAKE_TOOLCHAIN_FILE} NAME_WE)
endif()
# The target's triplet: the compiler's, unless the toolchain file states
# another (CROSS_TARGET_TRIPLET) where flags change what its default
# triplet names, as -mbig-endian does aarch64's.
ask_cxx_compiler(TESTED_TRIPLET -dumpmachine)
if(CROSS_TARGET_TRIPLET)
  set(TESTED_TRIPLET ${CROSS_TARGET_TRIPLET})
endif()
set(TESTED_PROCESSOR ${CMAKE_SYSTEM_PROCESSOR})
foreach(program IN LISTS programs runtime_test_programs wrong_programs)
  set(TESTED_PROGRAM_${program} $<TARGET_FILE:${program}>)
endforeach()
