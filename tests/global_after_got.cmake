# SPDX-License-Identifier: MIT
# cmake -DREADELF=... -DPROGRAM=... -P global_after_got.cmake
# Fails unless PROGRAM's global (tests/runtime_programs/global_after_got.cpp)
# lies at the first byte after its GOT, where a fix-up that moved one word
# too many would reach it.
execute_process(COMMAND ${READELF} -SW ${PROGRAM}
  OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${READELF} -sW ${PROGRAM}
  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES " \\.got +PROGBITS +([0-9a-f]+) [0-9a-f]+ ([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAM} has no .got")
endif()
math(EXPR got_end "0x${CMAKE_MATCH_1} + 0x${CMAKE_MATCH_2}")
if(NOT symbols MATCHES "([0-9a-f]+) +[0-9]+ OBJECT +LOCAL +DEFAULT +[0-9]+ [^\n]*global")
  message(FATAL_ERROR "${PROGRAM} has no global")
endif()
math(EXPR global "0x${CMAKE_MATCH_1}")
if(NOT global EQUAL got_end)
  message(FATAL_ERROR
    "${PROGRAM}'s global is at ${global}, not right after the GOT at ${got_end}")
endif()
