# SPDX-License-Identifier: MIT
# The last install step of every component: gives group and others read
# and search access to each folder that holds a file just installed, from
# the file up to the prefix. CMake makes folders through the installer's
# umask, so that a strict one (077) would make them 0700 and the packages
# made under it differ; the files' own modes are CMake's, 0644 or 0755.
# Access is only added, never taken, so that a folder already open to all
# (Debian's /usr/local is 2775) stays as it is.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(root "${root}" ABSOLUTE)
set(folders)
# The manifest names each file as it is in the prefix, without DESTDIR.
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  get_filename_component(folder "$ENV{DESTDIR}${file}" DIRECTORY)
  while(folder MATCHES "^${root}(/|$)")
    list(APPEND folders "${folder}")
    if(folder STREQUAL root)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
if(folders)
  execute_process(COMMAND chmod go+rx ${folders} COMMAND_ERROR_IS_FATAL ANY)
endif()
