# SPDX-License-Identifier: MIT
# The harness that starts the programs, `run`, and the tests of the
# programs of one tree, whose facts tested_tree.cmake states: the emulator
# that runs its programs (TARGET_PROGRAM_EMULATOR, none in a native
# build), its ELF machine and class, and what its start relocates; its
# Debian architecture they take from dpkg. Built for the build machine:
# included by tests/CMakeLists.txt in a native tree, which built the
# programs, or by build_machine/CMakeLists.txt in a cross tree's tree of
# its own, with the same facts.
set(tests_source_dir ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(source_dir ${tests_source_dir} DIRECTORY)

# depend_on_programs(TARGET PROGRAM...)
# Makes TARGET wait for each program that this tree builds; a tree of the
# build machine's own builds none of them.
function(depend_on_programs target)
  foreach(program IN LISTS ARGN)
    if(TARGET ${program})
      add_dependencies(${target} ${program})
    endif()
  endforeach()
endfunction()

# Each fact that the tests key on is stated, where a fact left out would
# read as "no" or 0 and turn off the checks that it keys without a word.
# Those that may be empty (the emulator, none natively; the toolchain
# file, none natively; what the kernel changes at a trap and pads it with,
# and the registers that the ELF test reads, none on most targets) are
# only to be defined.
foreach(fact IN ITEMS RUNTIME_ARCH_KERNEL_CHANGES RUNTIME_ARCH_STORES
    RUNTIME_ARCH_BRANCHES RUNTIME_ARCH_TRAP_PADDING
    RUNTIME_ARCH_NUMBER_REGISTER RUNTIME_ARCH_ARGUMENT_REGISTERS
    RUNTIME_ARCH_STACK_POINTER)
  if(NOT DEFINED ${fact})
    message(FATAL_ERROR "The tested tree does not define ${fact}.")
  endif()
endforeach()
foreach(fact IN ITEMS TESTED_SHIPPED TARGET_PROGRAMS_RUN
    RUNTIME_ARCH_GOT_FIXUP RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN
    RUNTIME_ARCH_ENTRY_RELOCATES RUNTIME_ARCH_ENTRY_DESCRIPTOR
    RUNTIME_ARCH_ELF_MACHINE RUNTIME_ARCH_RELATIVE_RELOCATION
    RUNTIME_ARCH_SYSCALL_INSTRUCTION RUNTIME_ARCH_KERNEL_ENTRIES
    RUNTIME_ARCH_ENTRY_RESERVES TESTED_ELF_BITS TESTED_TREE TESTED_VERSION TESTED_RELEASE_TIME
    TESTED_TRIPLET TESTED_PROCESSOR)
  if(NOT DEFINED ${fact} OR "${${fact}}" STREQUAL "")
    message(FATAL_ERROR "The tested tree states no ${fact}: its tests "
      "would take it as no or 0.")
  endif()
endforeach()

# The tree's facts (tests/tested_tree.hpp), in the one file that is
# compiled for this tree alone: every other is the same for every tree.
# The packages are made once a test run, by a fixture (below); their
# Debian architecture comes from dpkg rather than from the build's own
# facts, which made them: the target's triplet, as dpkg-architecture maps
# it, or none where dpkg knows none for it, and then there is no .deb and
# the archive is named for the processor.
set(packages ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(target_debian_architecture "")
if(BUILD_TESTING)
  execute_process(
    COMMAND ${DPKG_ARCHITECTURE} -t ${TESTED_TRIPLET} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE target_debian_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE unknown
    RESULT_VARIABLE unmapped)
  if(unmapped)
    if(NOT unknown MATCHES "unknown GNU system type")
      message(FATAL_ERROR "dpkg-architecture -t ${TESTED_TRIPLET}: ${unknown}")
    endif()
    set(target_debian_architecture "")
  endif()
endif()
# lintian's data for the port (tests/lintian), which the package test
# gives lintian; and where Debian 12's lintian has no entry for the
# port's Debian architecture in its table of them, which it takes from
# dpkg, that table with dpkg's entry for it.
set(lintian_data ${CMAKE_CURRENT_BINARY_DIR}/lintian)
configure_file(${tests_source_dir}/lintian/data/binaries/arch-regex
  ${lintian_data}/data/binaries/arch-regex COPYONLY)
set(lintian_hosts /usr/share/lintian/data/architectures/host.json)
if(target_debian_architecture AND EXISTS ${lintian_hosts})
  file(READ ${lintian_hosts} hosts)
  string(JSON known ERROR_VARIABLE unknown
    GET "${hosts}" host_variables ${target_debian_architecture})
  if(unknown)
    execute_process(
      COMMAND ${DPKG_ARCHITECTURE} -a ${target_debian_architecture}
      OUTPUT_VARIABLE variables OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" variables "${variables}")
    set(entry "{}")
    foreach(variable IN LISTS variables)
      if(variable MATCHES "^(DEB_HOST_[A-Z_]+)=(.*)$")
        string(JSON entry SET "${entry}" ${CMAKE_MATCH_1}
          "\"${CMAKE_MATCH_2}\"")
      endif()
    endforeach()
    string(JSON hosts SET "${hosts}" host_variables
      ${target_debian_architecture} "${entry}")
    file(WRITE ${lintian_data}/data/architectures/host.json "${hosts}")
  endif()
endif()
set(package_architecture ${target_debian_architecture})
if(NOT package_architecture)
  set(package_architecture ${TESTED_PROCESSOR})
endif()
foreach(fact IN ITEMS programs_run got_fixup data_page_of_its_own
    entry_relocates entry_descriptor)
  string(TOUPPER ${fact} FACT)
  set(variable RUNTIME_ARCH_${FACT})
  if(fact STREQUAL "programs_run")
    set(variable TARGET_PROGRAMS_RUN)
  endif()
  set(tested_${fact} "$<BOOL:${${variable}}>")
endforeach()
set(tested_shipped "$<BOOL:${TESTED_SHIPPED}>")
# What reads the unwind tables: the tree's readelf, or binutils' where that
# is LLVM's, which writes them in a form of its own (clang depends on
# binutils).
set(tested_frames_reader ${CMAKE_READELF})
if(CMAKE_READELF MATCHES "llvm-readelf")
  find_program(TESTED_GNU_READELF readelf REQUIRED)
  set(tested_frames_reader ${TESTED_GNU_READELF})
endif()
set(tested_unwind_tables false)
if("-fasynchronous-unwind-tables" IN_LIST RUNTIME_ARCH_UNWIND_OPTIONS)
  set(tested_unwind_tables true)
endif()
set(program_rows "")
set(tested_programs ${programs} ${runtime_test_programs} ${wrong_programs})
list(REMOVE_DUPLICATES tested_programs)
foreach(program IN LISTS tested_programs)
  program_path(path ${program})
  string(APPEND program_rows "    {\"${program}\", \"${path}\"},\n")
endforeach()
configure_file(${tests_source_dir}/tested_tree.cpp.in tested_tree.cpp.in
  @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tested_tree.cpp
  INPUT ${CMAKE_CURRENT_BINARY_DIR}/tested_tree.cpp.in)

# The harness, with the tree's facts, which each binary that links it
# links with its own report of a harness failure (harness_failure.hpp).
add_library(run_program STATIC ${tests_source_dir}/run_program.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/tested_tree.cpp)
target_include_directories(run_program PUBLIC ${source_dir})

# `run`: builds every program, runs each and shows what it wrote, and fails
# when a program writes other bytes than the table's or ends otherwise.
add_executable(show_programs ${tests_source_dir}/show_programs.cpp)
target_link_libraries(show_programs PRIVATE run_program)
add_custom_target(run COMMAND show_programs USES_TERMINAL VERBATIM)
depend_on_programs(run show_programs ${programs})
# And what an install copies, in the tree that built the programs, so that
# a tree that ran `run` installs (cmake/Install.cmake).
get_property(built_installs GLOBAL PROPERTY BUILT_INSTALL_TARGETS)
if(built_installs)
  add_dependencies(run ${built_installs})
endif()

if(NOT BUILD_TESTING)
  return()
endif()

# What `run`'s program answers a command line that names no program, and
# --help, with its exit status and its words. Each case is
# NAME|STATUS|TEXT|ARGUMENT...
set(the_programs "(the programs are switch, vars and calculator)")
add_exit_tests(Run.CommandLine $<TARGET_FILE:show_programs>
  "Help|0|usage: show_programs [NAME...]|--help"
  "UnknownName|2|no program is named \"nosuch\" ${the_programs}|nosuch"
  "UnknownBeforeKnown|2|no program is named \"Vars\" ${the_programs}|Vars|switch"
  "UnknownAfterKnown|2|no program is named \"nosuch\" ${the_programs}|switch|nosuch"
  "UnknownBetweenKnown|2|no program is named \"nosuch\" ${the_programs}|switch|nosuch|vars"
  "FirstOfTwoUnknown|2|no program is named \"one\" ${the_programs}|switch|one|two")

target_link_libraries(run_program PUBLIC test_options)
add_library(harness_failure_gtest STATIC
  ${tests_source_dir}/harness_failure_gtest.cpp)
target_link_libraries(harness_failure_gtest PUBLIC run_program GTest::gtest)

# The tools that the tests run are found by require_tools
# (cmake/Tools.cmake), where the tree is configured.

# Where the entry moves the GOT, global_after_got's global is linked right
# after it (tests/CMakeLists.txt), which this checks, so that a fix-up one
# word too long shows.
if(RUNTIME_ARCH_GOT_FIXUP)
  add_test(NAME RuntimePrograms.GlobalIsRightAfterTheGot
    COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF}
      -DPROGRAM=${TESTED_PROGRAM_global_after_got}
      -P ${tests_source_dir}/global_after_got.cmake)
endif()

# Each test runs or reads every program in tests/programs.hpp, and the
# run time's own test, the load-address test and the ELF test those in
# tests/runtime_programs.hpp. Those that start a program require that each
# program ends (below); where nothing runs the target's programs
# (TARGET_PROGRAMS_RUN is off), they are left out, and the tests that read
# the programs as files run alone.
set(started_tests)
set(programs_end)
if(TARGET_PROGRAMS_RUN)
  set(started_tests programs_test syscalls_test load_test
    runtime_programs_test)
  # The kernel chooses a static-pie's address; an emulator takes the one
  # that the headers ask for, which the load-address test moves.
  if(TARGET_PROGRAM_EMULATOR)
    list(APPEND started_tests load_address_test)
  endif()
  # x86-64's programs, run natively, under a tracer that changes what the
  # kernel may change at each system call.
  if(NOT TARGET_PROGRAM_EMULATOR AND RUNTIME_ARCH_ELF_MACHINE EQUAL 62)
    list(APPEND started_tests kernel_clobbers_test)
  endif()
  # The programs under a debugger, where they run as they are, and in a
  # sandbox's filter, where they are the build machine's own, whose calls
  # the filter names: it would hold an emulator's calls too.
  if(NOT TARGET_PROGRAM_EMULATOR)
    list(APPEND started_tests debugger_test)
    if(NOT TESTED_TOOLCHAIN)
      list(APPEND started_tests sandbox_test)
    endif()
  endif()
  set(programs_end programs_end)
endif()
foreach(test IN ITEMS elf_test ${started_tests})
  set(fixture ${programs_end})
  if(test STREQUAL "elf_test")
    set(fixture)
  endif()
  add_gtest(${test} ${tests_source_dir}/${test}.cpp
    LIBRARIES run_program harness_failure_gtest REQUIRES ${fixture})
  depend_on_programs(${test} ${programs} ${runtime_test_programs})
endforeach()
if(TARGET sandbox_test)
  add_executable(refusing_calls ${tests_source_dir}/refusing_calls.cpp)
  target_compile_definitions(sandbox_test PRIVATE
    REFUSING_CALLS="$<TARGET_FILE:refusing_calls>")
  add_dependencies(sandbox_test refusing_calls)
endif()
if(TARGET_PROGRAMS_RUN)
  # The same, once, before any other test that runs a program: a program
  # that never ends then fails this one within its deadline (5 s a program),
  # and CTest runs none of the tests that require it, each of which would
  # wait out the same deadline in turn.
  add_test(NAME Programs.EachEnds COMMAND show_programs)
  set_tests_properties(Programs.EachEnds PROPERTIES FIXTURES_SETUP programs_end)

  # What `run` prints when every program is right: one line each, no more.
  set(one_line_each "^")
  foreach(program IN LISTS programs)
    string(APPEND one_line_each
      "${program} wrote \"[^\n]*\" \\([0-9]+ bytes\\) and exited with 0\n")
  endforeach()
  add_test(NAME Run.PrintsALineAProgramAndNothingElse COMMAND show_programs)
  set_tests_properties(Run.PrintsALineAProgramAndNothingElse PROPERTIES
    PASS_REGULAR_EXPRESSION "${one_line_each}$" FIXTURES_REQUIRED programs_end)

  # `run`'s own check, shown to fail: on a table whose switch writes other
  # bytes of the same length, whose next program exits with status 1 and
  # whose last a signal ends, it must fail, naming each program and what it
  # got wrong.
  add_executable(show_wrong_programs ${tests_source_dir}/show_programs.cpp)
  target_link_libraries(show_wrong_programs PRIVATE run_program)
  target_compile_definitions(show_wrong_programs PRIVATE SHOWN_WRONG_PROGRAMS)
  depend_on_programs(show_wrong_programs ${programs} ${wrong_programs})
  foreach(case IN ITEMS
      "switch:switch should write \"Hello Zemc\" [(]10 bytes[)] instead"
      "exits_1:exits_1 did not exit with status 0"
      "traps:traps wrote \"\" [(]0 bytes[)] and was killed by signal [0-9]+ [(]")
    string(REGEX MATCH "^[^:]*" program "${case}")
    string(REGEX REPLACE "^[^:]*:" "" failure "${case}")
    add_test(NAME Run.FailsOn.${program}
      COMMAND show_wrong_programs ${program})
    set_tests_properties(Run.FailsOn.${program} PROPERTIES
      PASS_REGULAR_EXPRESSION "${failure}" FIXTURES_REQUIRED programs_end)
  endforeach()
endif()

# The harness itself, natively.
if(BUILD_UNIT_TESTS)
  add_gtest(run_program_test ${tests_source_dir}/run_program_test.cpp
    LIBRARIES run_program harness_failure_gtest)
endif()

# Configuring the tree where tools are missing fails, naming each tool
# and its Debian package once: natively, for a g++ and a clang build, and
# for cross builds, whose tools every cross build finds the same way; and
# several at once, GoogleTest among them.
if(BUILD_UNIT_TESTS)
  # preset:tools:packages, each list comma-separated, and :target where
  # only that target runs the one tool.
  foreach(case IN ITEMS
      "gcc:ninja:ninja-build"
      "gcc:g++:g++"
      "gcc:qemu-${CMAKE_SYSTEM_PROCESSOR}:qemu-user"
      "run:qemu-${CMAKE_SYSTEM_PROCESSOR}:qemu-user:instructions"
      "gcc:GoogleTest:libgtest-dev"
      "gcc:GoogleTest,lintian,groff:libgtest-dev,lintian,groff-base"
      "gcc:strace,valgrind,dpkg-deb:strace,valgrind,dpkg"
      "aarch64:aarch64-linux-gnu-g++,aarch64-linux-gnu-objcopy,qemu-aarch64:g++-aarch64-linux-gnu,binutils-aarch64-linux-gnu,qemu-user"
      "gcc:gzip:gzip"
      "gcc:groff:groff-base"
      "gcc:valgrind:valgrind"
      "run:valgrind:valgrind:bench"
      "gcc:dpkg-architecture:dpkg-dev"
      "gcc:dpkg-deb:dpkg"
      "gcc:lintian:lintian"
      "gcc:tar:tar"
      "gcc:strace:strace"
      "gcc:gdb:gdb"
      "clang:clang++-19:clang-19"
      "clang:ld.lld-19:lld-19"
      "aarch64:aarch64-linux-gnu-g++:g++-aarch64-linux-gnu"
      "aarch64:aarch64-linux-gnu-objcopy:binutils-aarch64-linux-gnu"
      "aarch64-clang:aarch64-linux-gnu-objdump:binutils-aarch64-linux-gnu"
      "s390x:s390x-linux-gnu-strip:binutils-s390x-linux-gnu"
      # Each of these triplets differs from its processor's name, and x32's
      # packages from its triplet.
      "armhf:arm-linux-gnueabihf-objcopy:binutils-arm-linux-gnueabihf"
      "armel:arm-linux-gnueabi-objcopy:binutils-arm-linux-gnueabi"
      "ppc64le:powerpc64le-linux-gnu-objcopy:binutils-powerpc64le-linux-gnu"
      "mips64el:mips64el-linux-gnuabi64-objcopy:binutils-mips64el-linux-gnuabi64"
      "x32:x86_64-linux-gnux32-g++:g++-x86-64-linux-gnux32"
      "aarch64:qemu-aarch64:qemu-user")
    string(REPLACE ":" ";" case ${case})
    list(GET case 0 preset)
    list(GET case 1 tool)
    list(GET case 2 package)
    set(target "")
    set(step Configure)
    list(LENGTH case fields)
    if(fields EQUAL 4)
      list(GET case 3 target)
      set(step Build.${target})
    endif()
    string(REPLACE "," "+" tools ${tool})
    add_test(NAME ${step}.Without.${preset}.${tools}
      COMMAND ${tests_source_dir}/missing_tool ${CMAKE_COMMAND}
        ${source_dir} ${preset} ${tool} ${package}
        ${CMAKE_CURRENT_BINARY_DIR}/without ${target})
  endforeach()

  # What a user does after the quick start's `run`: install, uninstall.
  add_test(NAME Install.AfterRunAndBack
    COMMAND ${tests_source_dir}/install_after_run ${CMAKE_COMMAND}
      ${CMAKE_CPACK_COMMAND} ${source_dir}
      ${CMAKE_CURRENT_BINARY_DIR}/after_run)

  # A maintainer that is not of Debian's form is refused, named.
  foreach(case IN ITEMS "Empty:" "NoAddress:no email here"
      "NoName:<ada@example.org>" "NotAnAddress:Ada Lovelace <ada>")
    string(REGEX MATCH "^[^:]*" name "${case}")
    string(REGEX REPLACE "^[^:]*:" "" maintainer "${case}")
    add_test(NAME Configure.RefusesMaintainer.${name}
      COMMAND ${tests_source_dir}/refused_setting ${CMAKE_COMMAND}
        ${source_dir} gcc "ZEMBTOOLS_MAINTAINER=${maintainer}"
        "ZEMBTOOLS_MAINTAINER is \"${maintainer}\", not of the form Name <address>"
        ${CMAKE_CURRENT_BINARY_DIR}/refused)
  endforeach()

  # Warnings fail a tree only where it asks, as CI's does.
  add_test(NAME Configure.WarningsAreErrorsOnlyWhereAsked
    COMMAND ${tests_source_dir}/warnings_as_errors ${CMAKE_COMMAND}
      ${source_dir} ${CMAKE_CURRENT_BINARY_DIR}/warnings)

  # What `cmake --list-presets` shows of each preset, and the target
  # presets made from the table of targets.
  add_test(NAME Presets.EachHasADisplayNameAndTheTableMadeTheTargets
    COMMAND ${CMAKE_COMMAND} -DPRESETS=${source_dir}/CMakePresets.json
      -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}
      -P ${tests_source_dir}/presets.cmake)
endif()

# Installation and packaging, from the finished build tree. The packages
# are made once a test run, by a fixture that every package test reads.
add_test(NAME Packages.Make
  COMMAND ${tests_source_dir}/make_packages ${CMAKE_CPACK_COMMAND}
    ${TESTED_TREE} ${source_dir} ${packages})
set_tests_properties(Packages.Make PROPERTIES
  FIXTURES_SETUP packages FIXTURES_REQUIRED "${programs_end}")
# The package tests require only the packages, whose fixture requires
# that each program ends.
foreach(test IN ITEMS install_test package_test)
  set(fixture ${programs_end})
  if(test STREQUAL "package_test")
    set(fixture packages)
  endif()
  add_gtest(${test} ${tests_source_dir}/${test}.cpp
    LIBRARIES run_program harness_failure_gtest REQUIRES ${fixture})
  depend_on_programs(${test} ${programs})
endforeach()
