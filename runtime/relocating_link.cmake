# SPDX-License-Identifier: MIT
# A linker launcher for a program on the run time's start, where the start
# applies relocation records:
#
#   cmake -P relocating_link.cmake -- LINK...
#
# Links as the link command LINK says. Where the link leaves relocation
# records, records_applied.ld's assertion refuses it; then it links again
# asking for the relocating start (relocating_start.cpp), which LINK's
# archive holds and the entry then calls in RuntimeStart's stead. So whether a program has a relocation step
# is decided by what its own link leaves, whatever its compiler emitted.
include(${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake)

# The assertion's words in records_applied.ld.
set(records_remain "relocation records remain")

execute_process(COMMAND ${command} RESULT_VARIABLE result
  OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "${records_remain}")
  # The link's own words, warnings included, as it would print them.
  if(output)
    message("${output}")
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the link failed: ${result}")
  endif()
  return()
endif()

execute_process(COMMAND ${command} -Wl,--undefined=RuntimeRelocatingStart
  -Wl,--defsym=RuntimeStart=RuntimeRelocatingStart
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the link with the relocating start failed: ${result}")
endif()
