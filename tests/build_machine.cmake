# SPDX-License-Identifier: MIT
# The harness and the tests of a cross tree, built for the build machine by
# its own compiler: a tree of their own (tests/build_machine/ in this
# tree), which this tree builds after its programs and whose tests it runs
# as its own. That tree reads
# this one's facts (tested_tree.cmake) from a file that sets each, and
# starts the programs through the target's emulator.
include(ExternalProject)
set(facts ${CMAKE_CURRENT_BINARY_DIR}/tested_tree_facts.cmake)
set(content "")
foreach(variable IN ITEMS programs runtime_test_programs wrong_programs
    TARGET_PROGRAM_EMULATOR TARGET_PROGRAMS_RUN CMAKE_READELF CMAKE_OBJDUMP
    RUNTIME_ARCH_ELF_MACHINE
    RUNTIME_ARCH_GOT_FIXUP RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN
    RUNTIME_ARCH_RELATIVE_RELOCATION RUNTIME_ARCH_ENTRY_RELOCATES
    RUNTIME_ARCH_ENTRY_DESCRIPTOR RUNTIME_ARCH_SYSCALL_INSTRUCTION
    RUNTIME_ARCH_KERNEL_ENTRIES RUNTIME_ARCH_KERNEL_CHANGES
    RUNTIME_ARCH_STORES RUNTIME_ARCH_BRANCHES RUNTIME_ARCH_TRAP_PADDING
    RUNTIME_ARCH_NUMBER_REGISTER RUNTIME_ARCH_ARGUMENT_REGISTERS
    RUNTIME_ARCH_STACK_POINTER RUNTIME_ARCH_ENTRY_RESERVES
    RUNTIME_ARCH_UNWIND_OPTIONS
    TESTED_TREE TESTED_VERSION TESTED_SHIPPED
    TESTED_RELEASE_TIME
    TESTED_ELF_BITS TESTED_TOOLCHAIN TESTED_TRIPLET TESTED_PROCESSOR)
  string(APPEND content "set(${variable} \"${${variable}}\")\n")
endforeach()
foreach(program IN LISTS programs runtime_test_programs wrong_programs)
  string(APPEND content
    "set(TESTED_PROGRAM_${program} \"${TESTED_PROGRAM_${program}}\")\n")
endforeach()
file(GENERATE OUTPUT ${facts} CONTENT "${content}")

# Each test but the facts' own file (tests/tested_tree.hpp) is compiled
# alike for every tree, so that where ccache is installed, every cross tree
# after the first takes them from its cache.
set(tests_tree ${CMAKE_CURRENT_BINARY_DIR}/build_machine)
find_program(CCACHE ccache)
set(launcher)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
ExternalProject_Add(build_machine_tests
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/build_machine
  BINARY_DIR ${tests_tree}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=g++ -DBUILD_TESTING=${BUILD_TESTING}
    -DTESTED_TREE_FACTS=${facts} ${launcher}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
add_dependencies(build_machine_tests
  ${programs} ${runtime_test_programs} ${wrong_programs})
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
  ${tests_tree}/CTestTestfile.cmake)

# `run` builds what an install copies too (cmake/Install.cmake).
get_property(built_installs GLOBAL PROPERTY BUILT_INSTALL_TARGETS)
if(TARGET_PROGRAMS_RUN)
  add_custom_target(run COMMAND ${tests_tree}/show_programs USES_TERMINAL
    VERBATIM)
  add_dependencies(run build_machine_tests ${built_installs})
else()
  add_custom_target(run
    COMMAND ${CMAKE_COMMAND}
      "-DMESSAGE=Nothing here runs ${CMAKE_SYSTEM_PROCESSOR} programs: \
${CROSS_NOT_RUN_BECAUSE}. The tests check them as files: ctest \
--test-dir ${PROJECT_BINARY_DIR}"
      -P ${PROJECT_SOURCE_DIR}/cmake/fail.cmake VERBATIM)
  # `run` and `instructions` refuse, saying why: each a build of this
  # tree, one at a time.
  if(BUILD_TESTING)
    foreach(target IN ITEMS run instructions)
      add_test(NAME ${target}.SaysWhyNothingHereRunsThePrograms
        COMMAND ${PROJECT_SOURCE_DIR}/tests/exits_with 1
          ${CROSS_NOT_RUN_BECAUSE}
          ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
      set_tests_properties(${target}.SaysWhyNothingHereRunsThePrograms
        PROPERTIES RESOURCE_LOCK build_tree)
    endforeach()
  endif()
endif()
