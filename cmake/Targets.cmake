# SPDX-License-Identifier: MIT
# The table of targets (docs/targets.md), read for the toolchain files, the
# presets' generator and their tests: one row a target.
#
#   read_target_rows(rows)           the presets of the rows, in order
#   read_target_row(aarch64 row)     sets row_layer, row_twin ("" where it
#                                    has none), row_run (natively,
#                                    qemu or files), row_qemu ("" where
#                                    none runs or counts its programs),
#                                    row_debian ("" where Debian has no
#                                    such architecture), row_debian_13
#                                    (whether its g++ is Debian 13's
#                                    alone) and row_gxx (whether it has a
#                                    g++ preset)
#   read_tree_row(row)               the same for the row of this tree:
#                                    its toolchain file's, or gcc's
set(TARGETS_TABLE ${CMAKE_CURRENT_LIST_DIR}/../docs/targets.md)

function(read_target_lines lines)
  file(STRINGS ${TARGETS_TABLE} table REGEX "^\\| `[a-z0-9_]+` \\| ")
  set(${lines} "${table}" PARENT_SCOPE)
endfunction()

function(read_target_rows rows)
  read_target_lines(lines)
  set(presets)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^\\| `([a-z0-9_]+)`" preset "${line}")
    list(APPEND presets ${CMAKE_MATCH_1})
  endforeach()
  set(${rows} ${presets} PARENT_SCOPE)
endfunction()

function(read_target_row preset prefix)
  read_target_lines(lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\| `${preset}` \\| (.*) \\|$")
      string(REPLACE " | " ";" cells "${CMAKE_MATCH_1}")
      list(GET cells 0 layer)
      list(GET cells 1 twin)
      list(GET cells 2 run)
      list(GET cells 3 debian)
      list(GET cells 4 compiler)
      string(REPLACE "`" "" layer "${layer}")
      set(twin_name "")
      if(twin MATCHES "^`([a-z0-9_-]+)`")
        set(twin_name ${CMAKE_MATCH_1})
      endif()
      if(run MATCHES "^natively")
        set(how natively)
      elseif(run MATCHES "^under ")
        set(how qemu)
      elseif(run MATCHES "^as files")
        set(how files)
      else()
        message(FATAL_ERROR "${TARGETS_TABLE}: ${preset}'s programs run "
          "\"${run}\": natively, under qemu-..., or as files")
      endif()
      string(REGEX MATCH "qemu-[a-z0-9_]+" qemu "${run}")
      set(debian_13 OFF)
      if(compiler MATCHES "^Debian 13")
        set(debian_13 ON)
      endif()
      set(gxx ON)
      if(compiler MATCHES "^none")
        set(gxx OFF)
      endif()
      string(REGEX REPLACE ",.*" "" debian "${debian}")
      if(debian MATCHES "^none")
        set(debian "")
      endif()
      set(${prefix}_debian "${debian}" PARENT_SCOPE)
      set(${prefix}_layer ${layer} PARENT_SCOPE)
      set(${prefix}_twin "${twin_name}" PARENT_SCOPE)
      set(${prefix}_run ${how} PARENT_SCOPE)
      set(${prefix}_qemu "${qemu}" PARENT_SCOPE)
      set(${prefix}_debian_13 ${debian_13} PARENT_SCOPE)
      set(${prefix}_gxx ${gxx} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${TARGETS_TABLE} has no row for ${preset}")
endfunction()

# The row of the tree being configured: its toolchain file's
# (cross_linux.cmake names it), or the native build's.
macro(read_tree_row prefix)
  if(cross_preset)
    read_target_row(${cross_preset} ${prefix})
  else()
    read_target_row(gcc ${prefix})
  endif()
endmacro()
