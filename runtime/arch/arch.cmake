# SPDX-License-Identifier: MIT
# The build's half of the architecture layer: the facts of the target's
# architecture, from the file of its name beside this one, for the build,
# its tests and its packages: RUNTIME_ARCH_ELF_MACHINE, RUNTIME_ARCH_DEBIAN
# and RUNTIME_ARCH_LINK_OPTIONS. The target is the processor that the build
# targets; a toolchain file sets it for a cross build.
file(GLOB supported RELATIVE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(TRANSFORM supported REPLACE "\\.cmake$" "")
list(REMOVE_ITEM supported arch)
string(JOIN ", " supported ${supported})
set(arch_facts ${CMAKE_CURRENT_LIST_DIR}/${CMAKE_SYSTEM_PROCESSOR}.cmake)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT EXISTS ${arch_facts})
  message(FATAL_ERROR
    "The run time is written for Linux on ${supported}; this build targets "
    "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}.")
endif()
include(${arch_facts})
