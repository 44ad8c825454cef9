# SPDX-License-Identifier: MIT
# clang links with the lld of its own LLVM, named by its path: with
# -fuse-ld=lld alone, clang-19 would run whichever ld.lld it found first
# where its own is missing, and Debian 12's /usr/bin/ld.lld is lld 14,
# which predates lld's s390x. It is in the link flags, which the checks
# that link use too.
get_filename_component(clang_path ${CMAKE_CXX_COMPILER} REALPATH)
get_filename_component(clang_directory ${clang_path} DIRECTORY)
string(REGEX MATCH "^[0-9]+" clang_major ${CMAKE_CXX_COMPILER_VERSION})
set(lld ${clang_directory}/ld.lld)
if(NOT EXISTS ${lld})
  message(FATAL_ERROR "${lld} is missing: apt-get install lld-${clang_major}")
endif()
string(APPEND CMAKE_EXE_LINKER_FLAGS " --ld-path=${lld}")
