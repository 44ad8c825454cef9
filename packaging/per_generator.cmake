# SPDX-License-Identifier: MIT
# Read by cpack before it makes each package, with CPACK_GENERATOR naming
# it: which install components the package holds, and the time that its
# files carry.
#
# The .deb holds the programs and Debian's files; Debian keeps the licence
# in copyright alone. The .tar.gz holds the programs and the licence.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(components programs debian)
else()
  set(components programs license)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
    ${CPACK_ZEMBTOOLS_BUILD_DIR} ${CPACK_PACKAGE_NAME} ${component} /)
endforeach()

# Every file and directory carries SOURCE_DATE_EPOCH as its time, which
# cpack honours: the caller's, or else the last commit's date, so that the
# packages of one commit are the same bytes wherever and whenever they are
# made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C ${CPACK_ZEMBTOOLS_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed)
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
