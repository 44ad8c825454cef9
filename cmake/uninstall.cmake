# SPDX-License-Identifier: MIT
# cmake -DMANIFEST=FILE -DRECORD=FILE -P uninstall.cmake
# Removes each file that the manifest of an install (install_manifest.txt,
# which `cmake --install` writes in the tree) lists, saying so, from the
# DESTDIR of that install, which the record of it (install_record.cmake)
# names; then each folder that the install made and that is now empty,
# deepest first. Folders that were there before it stay: an install into
# /usr/local shares them. The manifest and the record go last, once every
# file that they list is gone.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing, as "
    "nothing has been installed from this tree since its last uninstall.")
endif()
set(INSTALLED_DESTDIR "$ENV{DESTDIR}")
set(INSTALLED_FOLDERS)
if(EXISTS "${RECORD}")
  include("${RECORD}")
endif()
if(NOT "$ENV{DESTDIR}" STREQUAL "" AND
    NOT "$ENV{DESTDIR}" STREQUAL INSTALLED_DESTDIR)
  message(FATAL_ERROR "DESTDIR is $ENV{DESTDIR}, but the last install went "
    "to DESTDIR \"${INSTALLED_DESTDIR}\": nothing was removed. Uninstall "
    "with that DESTDIR, or with none.")
endif()
if(NOT INSTALLED_DESTDIR STREQUAL "")
  message(STATUS "Uninstalling from DESTDIR ${INSTALLED_DESTDIR}")
endif()

file(STRINGS "${MANIFEST}" files)
set(left)
foreach(file IN LISTS files)
  set(path "${INSTALLED_DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      list(APPEND left "${path}")
    else()
      message(STATUS "Removed ${path}")
    endif()
  else()
    message(STATUS "Already gone: ${path}")
  endif()
endforeach()
if(left)
  list(JOIN left ", " left)
  message(FATAL_ERROR "Could not remove ${left}; ${MANIFEST} is kept, so "
    "that uninstall can be run again.")
endif()

# Deepest first: a folder is empty only once those inside it are gone.
set(by_depth)
foreach(folder IN LISTS INSTALLED_FOLDERS)
  string(LENGTH "${folder}" length)
  math(EXPR key "100000 - ${length}")
  list(APPEND by_depth "${key}:${folder}")
endforeach()
list(SORT by_depth COMPARE NATURAL)
foreach(entry IN LISTS by_depth)
  string(REGEX REPLACE "^[0-9]+:" "" folder "${entry}")
  if(IS_DIRECTORY "${folder}")
    file(GLOB inside LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(NOT inside)
      file(REMOVE_RECURSE "${folder}")
      message(STATUS "Removed the folder ${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${MANIFEST}" "${RECORD}")
