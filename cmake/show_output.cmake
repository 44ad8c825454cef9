# SPDX-License-Identifier: MIT
# cmake -DPROGRAM=path -P show_output.cmake
# Runs one program and shows exactly what it wrote, with line feeds made
# visible, how many bytes that was and the exit status.
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE written RESULT_VARIABLE status)
string(LENGTH "${written}" bytes)
string(REPLACE "\n" "\\n" visible "${written}")
get_filename_component(name ${PROGRAM} NAME)
message("${name} wrote \"${visible}\" (${bytes} bytes) and exited with ${status}")
