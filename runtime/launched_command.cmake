# SPDX-License-Identifier: MIT
# For a linker launcher run as `cmake [-D...] -P LAUNCHER.cmake -- LINK...`:
# sets `command` to the link command LINK, each argument as it came.
set(command)
set(after_separator OFF)
foreach(index RANGE 1 ${CMAKE_ARGC})
  if(after_separator AND DEFINED CMAKE_ARGV${index})
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif("${CMAKE_ARGV${index}}" STREQUAL "--")
    set(after_separator ON)
  endif()
endforeach()
