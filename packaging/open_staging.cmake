# SPDX-License-Identifier: MIT
# Run by cpack once it has laid out a package's files, before it archives
# them (CPACK_PRE_BUILD_SCRIPTS): gives group and others read access to
# every file and folder, and search access to every folder and program,
# and takes write access from them. The source package copies the source
# tree's modes, which a clone made under a strict umask (077) keeps from
# others; so it is the same package from any clone.
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
