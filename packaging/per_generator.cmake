# SPDX-License-Identifier: MIT
# Read by cpack before it makes each package, with CPACK_GENERATOR naming
# it: which install components the package holds, where, and the time
# that its files carry.
#
# The .deb holds the programs and Debian's files under /usr; Debian keeps
# the licence in copyright alone. The .tar.gz holds the programs and the
# licence, laid out as `cmake --install --prefix` lays them out.
if(CPACK_INSTALLED_DIRECTORIES)
  # The source package, which holds the source tree and no install.
  set(components)
elseif(CPACK_GENERATOR STREQUAL "DEB")
  set(components programs debian)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(components programs license)
  # Laid out as an install is, under the archive's top folder.
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
    ${CPACK_ZEMBTOOLS_BUILD_DIR} ${CPACK_PACKAGE_NAME} ${component} /)
endforeach()

# Every file and directory carries SOURCE_DATE_EPOCH as its time, which
# cpack honours: the caller's, or else the release's date, from the
# changelog.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZEMBTOOLS_RELEASE_TIME})
endif()
