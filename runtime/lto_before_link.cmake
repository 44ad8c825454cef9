# SPDX-License-Identifier: MIT
# A linker launcher that does clang's link-time optimisation before the
# link, for a target whose lld cannot read its bitcode:
#
#   cmake -DLLVM_LINK=... -DOPT=... -P lto_before_link.cmake -- LINK...
#
# The bitcode objects of the link command LINK become one module, whose
# symbols are made internal but RuntimeStart, which the linker scripts
# name, optimised as lld would (-O from the command, O0 by default),
# then compiled by the command's compiler with its --target=, -m, -O and
# -g options into one object, which the link takes in their place.
include(${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake)

set(bitcode)
set(level O0)
set(codegen)
set(linked)
foreach(argument IN LISTS command)
  if(argument MATCHES "^-O(.*)$")
    set(level O${CMAKE_MATCH_1})
  endif()
  if(argument MATCHES "^(--target=|-m|-O|-g)")
    list(APPEND codegen ${argument})
  endif()
  set(is_bitcode OFF)
  if(argument MATCHES "\\.o$" AND EXISTS ${argument})
    file(READ ${argument} magic LIMIT 4 HEX)
    if(magic STREQUAL "4243c0de")
      set(is_bitcode ON)
    endif()
  endif()
  if(is_bitcode)
    list(APPEND bitcode ${argument})
  else()
    list(APPEND linked ${argument})
  endif()
endforeach()

# run(COMMAND...): runs it, and fails the link as it fails.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGV " " shown)
    message(FATAL_ERROR "${shown}: ${result}")
  endif()
endfunction()

if(bitcode)
  list(GET bitcode 0 first)
  get_filename_component(directory ${first} DIRECTORY)
  set(merged ${directory}/lto.merged.bc)
  set(optimised ${directory}/lto.optimised.bc)
  set(object ${directory}/lto.o)
  run(${LLVM_LINK} ${bitcode} -o ${merged})
  run(${OPT} "-passes=internalize,lto<${level}>"
    -internalize-public-api-list=RuntimeStart ${merged} -o ${optimised})
  list(GET command 0 compiler)
  run(${compiler} ${codegen} -fPIE -c ${optimised} -o ${object})
  list(INSERT linked 1 ${object})
endif()
run(${linked})
