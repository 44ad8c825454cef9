# SPDX-License-Identifier: MIT
# cmake [-DOUTPUT=FILE] -P cmake/presets/generate.cmake
# Writes the presets of the table of targets (docs/targets.md) to
# cmake/presets/targets.json, or to FILE: for each row a configure, build,
# test and workflow preset of its g++ build, where it has one, and of its
# clang twin, each named and shown as the row says. The native row's are
# CMakePresets.json's own. Run it after changing the table; a test fails
# where the file is not what it writes.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../Targets.cmake)
if(NOT OUTPUT)
  set(OUTPUT ${CMAKE_CURRENT_LIST_DIR}/targets.json)
endif()

set(configure "")
set(build "")
set(test "")
set(workflow "")

# add_presets(NAME TARGET COMPILER SHOWN BASE)
# The four presets of one build: NAME, for TARGET, by COMPILER (g++,
# clang-19), shown with SHOWN after the compiler (" (Debian 13)" or "").
# BASE is what its configure preset adds to its name and display name.
function(add_presets name target compiler shown base)
  if(row_run STREQUAL "qemu")
    set(runs "the programs' tests under ${row_qemu}")
    set(tests "tests under ${row_qemu}")
    set(does "run the programs' tests under ${row_qemu}")
  elseif(row_run STREQUAL "natively")
    set(runs "the programs' tests run natively")
    set(tests "tests natively")
    set(does "run the programs' tests natively")
  else()
    set(runs "the programs read as files: nothing here runs them")
    set(tests "tests, which read its programs as files")
    set(does "read its programs as files")
  endif()
  set(with " with ${compiler}${shown}")
  if(compiler STREQUAL "g++" AND NOT shown)
    set(with "")
  endif()
  string(APPEND configure "    {
      \"name\": \"${name}\",
      \"displayName\": \"${compiler} for ${target} Linux${shown}, ${runs}\",
${base}
    },
")
  string(APPEND build "    {
      \"name\": \"${name}\",
      \"displayName\": \"Cross-build everything for ${target} with ${compiler}${shown}\",
      \"configurePreset\": \"${name}\"
    },
")
  string(APPEND test "    {
      \"name\": \"${name}\",
      \"displayName\": \"Run the ${target} ${compiler} build's ${tests}\",
      \"inherits\": \"base\",
      \"configurePreset\": \"${name}\"
    },
")
  string(APPEND workflow "    {
      \"name\": \"${name}\",
      \"displayName\": \"Cross-build for ${target}${with} and ${does}\",
      \"steps\": [
        {\"type\": \"configure\", \"name\": \"${name}\"},
        {\"type\": \"build\", \"name\": \"${name}\"},
        {\"type\": \"test\", \"name\": \"${name}\"}
      ]
    },
")
  foreach(kind IN ITEMS configure build test workflow)
    set(${kind} "${${kind}}" PARENT_SCOPE)
  endforeach()
endfunction()

set(toolchain_of "      \"inherits\": \"base\",
      \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/")
read_target_rows(presets)
foreach(preset IN LISTS presets)
  if(preset STREQUAL "gcc")
    continue()
  endif()
  read_target_row(${preset} row)
  set(shown "")
  if(row_debian_13)
    set(shown " (Debian 13)")
  endif()
  if(row_gxx)
    add_presets(${preset} ${preset} g++ "${shown}"
      "${toolchain_of}${preset}.cmake\"")
  endif()
  if(row_twin AND row_gxx)
    add_presets(${row_twin} ${preset} clang-19 ""
      "      \"inherits\": \"${preset}\",
      \"cacheVariables\": {\"CROSS_COMPILER\": \"clang\"}")
  elseif(row_twin)
    add_presets(${row_twin} ${preset} clang-19 ""
      "${toolchain_of}${preset}.cmake\"")
  endif()
endforeach()

foreach(kind IN ITEMS configure build test workflow)
  string(REGEX REPLACE ",\n$" "\n" ${kind} "${${kind}}")
endforeach()
file(WRITE ${OUTPUT} "{
  \"version\": 6,
  \"include\": [\"base.json\"],
  \"configurePresets\": [
${configure}  ],
  \"buildPresets\": [
${build}  ],
  \"testPresets\": [
${test}  ],
  \"workflowPresets\": [
${workflow}  ]
}
")
