# SPDX-License-Identifier: MIT
# cmake -DPRESETS=CMakePresets.json -DSCRATCH=DIR -P presets.cmake
# Fails unless every preset that a user can name, of every kind, in the
# file and those that it includes, has a displayName, which
# `cmake --list-presets` shows beside its name; and unless the target
# presets are what the table of targets makes of them
# (cmake/presets/generate.cmake, written into SCRATCH and compared).
cmake_minimum_required(VERSION 3.25)
get_filename_component(root ${PRESETS} DIRECTORY)

set(files ${PRESETS})
set(bare)
while(files)
  list(POP_FRONT files file)
  file(READ ${file} presets)
  get_filename_component(folder ${file} DIRECTORY)
  string(JSON includes ERROR_VARIABLE no_includes LENGTH "${presets}" include)
  if(NOT no_includes AND includes GREATER 0)
    math(EXPR last "${includes} - 1")
    foreach(index RANGE ${last})
      string(JSON included GET "${presets}" include ${index})
      list(APPEND files ${folder}/${included})
    endforeach()
  endif()
  foreach(kind IN ITEMS configurePresets buildPresets testPresets
      workflowPresets)
    string(JSON count ERROR_VARIABLE none LENGTH "${presets}" ${kind})
    if(none OR count EQUAL 0)
      continue()
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON name GET "${presets}" ${kind} ${index} name)
      string(JSON hidden ERROR_VARIABLE no_hidden
        GET "${presets}" ${kind} ${index} hidden)
      string(JSON shown ERROR_VARIABLE no_display_name
        GET "${presets}" ${kind} ${index} displayName)
      if(no_display_name AND NOT hidden)
        list(APPEND bare "${kind} ${name}")
      endif()
    endforeach()
  endforeach()
endwhile()
if(bare)
  list(JOIN bare ", " bare)
  message(FATAL_ERROR "These presets have no displayName: ${bare}")
endif()

set(made ${SCRATCH}/targets.json)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${made}
    -P ${root}/cmake/presets/generate.cmake
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${made}
    ${root}/cmake/presets/targets.json
  RESULT_VARIABLE stale)
if(stale)
  message(FATAL_ERROR "cmake/presets/targets.json is not what docs/targets.md "
    "makes: run cmake -P cmake/presets/generate.cmake")
endif()
