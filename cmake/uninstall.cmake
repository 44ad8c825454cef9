# SPDX-License-Identifier: MIT
# cmake -DMANIFEST=FILE -P uninstall.cmake
# Removes each file that the manifest of an install (install_manifest.txt,
# which `cmake --install` writes in the tree) lists, saying so, and the
# manifest last. The folders stay: an install into /usr/local shares them.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing, as "
    "nothing has been installed from this tree.")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  set(path "$ENV{DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    file(REMOVE "${path}")
    message(STATUS "Removed ${path}")
  else()
    message(STATUS "Already gone: ${path}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}")
