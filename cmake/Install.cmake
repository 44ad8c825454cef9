# SPDX-License-Identifier: MIT
# Install helpers.

require_program(GZIP gzip gzip)

# install_gzipped(FILE DESTINATION [COMPONENT component])
# Installs FILE compressed, as FILE's name with .gz, into DESTINATION, the
# way Debian wants manual pages and changelogs. gzip -n leaves out the name
# and time stamp, so that the result depends on the contents alone. A
# COMPONENT other than the default is left out of a plain install.
function(install_gzipped file destination)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "COMPONENT" "")
  get_filename_component(source ${file} ABSOLUTE)
  get_filename_component(name ${file} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  if(ARG_COMPONENT)
    install(FILES ${compressed} DESTINATION ${destination}
      COMPONENT ${ARG_COMPONENT} EXCLUDE_FROM_ALL)
  else()
    install(FILES ${compressed} DESTINATION ${destination})
  endif()
endfunction()

# add_manual_page(PAGE)
# Installs the section 1 manual page PAGE, compressed, and tests that groff
# reads it without a single warning.
function(add_manual_page page)
  install_gzipped(${page} ${CMAKE_INSTALL_MANDIR}/man1)
  if(BUILD_UNIT_TESTS)
    require_program(GROFF groff groff-base)
    get_filename_component(source ${page} ABSOLUTE)
    add_test(NAME ManualPage.${page}
      COMMAND ${GROFF} -ww -z -man ${source})
    set_tests_properties(ManualPage.${page}
      PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  endif()
endfunction()
