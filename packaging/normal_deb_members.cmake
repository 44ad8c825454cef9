# SPDX-License-Identifier: MIT
# Run by cpack after it has made each package (CPACK_POST_BUILD_SCRIPTS).
# cpack writes the .deb's three members with the modes that its own files
# of them got from the caller's umask, so that a .deb made under umask 077
# differs from one made under 022 in those modes alone. This writes the
# members again, in their order, with ar's deterministic mode: each 0644,
# owned by 0 and dated 0, whoever made it, wherever and whenever.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(members debian-binary control.tar.gz data.tar.gz)
  set(scratch ${package}.members)
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  execute_process(COMMAND ${CPACK_ZEMBTOOLS_AR} x ${package} ${members}
    WORKING_DIRECTORY ${scratch} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  execute_process(COMMAND ${CPACK_ZEMBTOOLS_AR} Drc ${package} ${members}
    WORKING_DIRECTORY ${scratch} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${scratch})
endforeach()
