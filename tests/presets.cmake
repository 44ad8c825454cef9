# SPDX-License-Identifier: MIT
# cmake -DPRESETS=CMakePresets.json -P presets.cmake
# Fails unless every preset that a user can name, of every kind, has a
# displayName, which `cmake --list-presets` shows beside its name.
cmake_minimum_required(VERSION 3.25)
file(READ ${PRESETS} presets)
set(bare)
foreach(kind IN ITEMS configurePresets buildPresets testPresets
    workflowPresets)
  string(JSON count LENGTH "${presets}" ${kind})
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
if(bare)
  list(JOIN bare ", " bare)
  message(FATAL_ERROR "These presets have no displayName: ${bare}")
endif()
