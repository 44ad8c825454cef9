# SPDX-License-Identifier: MIT
# cmake -DMESSAGE=TEXT -P fail.cmake
# A build step that fails, saying TEXT.
message(FATAL_ERROR "${MESSAGE}")
