# SPDX-License-Identifier: MIT
# Install helpers, which compress with gzip (GZIP, from require_tools).

# note_built_install(TARGET FILE)
# Notes that an install rule copies FILE, which TARGET builds: `run`
# builds every such target, so that what it leaves installs, and an
# install from a tree where one is missing fails before it copies a file
# (check_built_installs).
function(note_built_install target file)
  set_property(GLOBAL APPEND PROPERTY BUILT_INSTALL_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY BUILT_INSTALL_FILES ${file})
endfunction()

# note_install_folder(DESTINATION)
# Notes that an install rule copies into DESTINATION (relative to the
# prefix), so that the install records which of its folders it makes, and
# `uninstall` removes those that it leaves empty (check_built_installs).
function(note_install_folder destination)
  set_property(GLOBAL APPEND PROPERTY INSTALL_FOLDERS ${destination})
endfunction()

# check_built_installs()
# The first install step of every component, written once every rule is
# known: fails, naming the missing file and the build command, where a
# file that the tree builds and an install rule copies is missing; else
# writes install_record.cmake, the DESTDIR of the install and the folders
# that it is about to make (INSTALLED_DESTDIR, INSTALLED_FOLDERS), for
# `uninstall` (uninstall.cmake). Each path is a bracket argument, which
# holds any character but a list's ';'; the command stands on a line of
# its own, indented, which CMake does not wrap.
function(check_built_installs)
  get_property(files GLOBAL PROPERTY BUILT_INSTALL_FILES)
  get_property(folders GLOBAL PROPERTY INSTALL_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  set(arguments)
  foreach(file IN LISTS files)
    string(APPEND arguments "\n    [==[${file}]==]")
  endforeach()
  set(destinations)
  foreach(folder IN LISTS folders)
    string(APPEND destinations "\n    [==[${folder}]==]")
  endforeach()
  shell_quoted(tree "${PROJECT_BINARY_DIR}")
  set(check ${PROJECT_BINARY_DIR}/check_built_installs.cmake)
  file(GENERATE OUTPUT ${check} CONTENT "\
foreach(file IN ITEMS${arguments})
  if(NOT EXISTS \"\${file}\")
    message(FATAL_ERROR \"\${file} is missing, and nothing was \"
      [==[installed. Build the tree first:

    cmake --build ${tree}
]==])
  endif()
endforeach()
# Only an install of every component, whose manifest is install_manifest.txt
# (cpack's, of one component each, write others), is uninstall's to undo.
if(CMAKE_INSTALL_COMPONENT)
  return()
endif()
set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
set(made \"\")
foreach(destination IN ITEMS${destinations})
  set(folder \"\${root}/\${destination}\")
  while(NOT EXISTS \"\${folder}\")
    string(FIND \"\${made}\" \"[==[\${folder}]==]\" listed)
    if(listed EQUAL -1)
      string(APPEND made \"\\n  [==[\${folder}]==]\")
    endif()
    get_filename_component(folder \"\${folder}\" DIRECTORY)
  endwhile()
endforeach()
file(WRITE [==[${PROJECT_BINARY_DIR}/install_record.cmake]==]
  \"set(INSTALLED_DESTDIR [==[\$ENV{DESTDIR}]==])\\n\"
  \"set(INSTALLED_FOLDERS\${made})\\n\")
")
endfunction()

# install_gzipped(FILE DESTINATION [COMPONENT component])
# Installs FILE compressed, as FILE's name with .gz, into DESTINATION, the
# way Debian wants manual pages and changelogs. gzip -n leaves out the name
# and time stamp, so that the result depends on the contents alone; it
# compresses a copy in the build tree's gzipped/, which it replaces with
# the .gz, with no shell redirection, whose quoting a path could break. A
# COMPONENT other than the default is left out of a plain install.
function(install_gzipped file destination)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "COMPONENT" "")
  get_filename_component(source ${file} ABSOLUTE)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  set(compressed ${copy}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9 -n -f ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  note_built_install(${target} ${compressed})
  note_install_folder(${destination})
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
    get_filename_component(source ${page} ABSOLUTE)
    add_test(NAME ManualPage.${page}
      COMMAND ${GROFF} -ww -z -man ${source})
    set_tests_properties(ManualPage.${page}
      PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  endif()
endfunction()
