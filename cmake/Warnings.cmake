# SPDX-License-Identifier: MIT
# The warnings that every compile reports, as errors only where asked: a
# developer's or CI's tree sets CMAKE_COMPILE_WARNING_AS_ERROR, on the
# command line or in the environment (docs/development.md), so that a
# user's build never fails on the first new warning of a newer compiler.
add_compile_options(-Wall -Wextra -Wpedantic)
if(NOT DEFINED CMAKE_COMPILE_WARNING_AS_ERROR AND
    DEFINED ENV{CMAKE_COMPILE_WARNING_AS_ERROR})
  set(CMAKE_COMPILE_WARNING_AS_ERROR $ENV{CMAKE_COMPILE_WARNING_AS_ERROR})
endif()
