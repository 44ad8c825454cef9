# SPDX-License-Identifier: MIT
# What the build knows of both MIPS ABIs here, n64 (mips64el) and o32
# (mipsel), for the facts file of each, which includes it (as mips.hpp is
# for their headers). It is not a target of its own.
set(RUNTIME_ARCH_ELF_MACHINE 8)  # EM_MIPS
# ld's default entry on MIPS is __start, and g++ 12 gives a -static-pie an
# interpreter unless told not to.
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:--entry=_start LINKER:--no-dynamic-linker)
# The distances that the entry's fix-up takes from the link.
set(RUNTIME_ARCH_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mips.ld)
# The entry moves the GOT's local entries by the load bias.
set(RUNTIME_ARCH_GOT_FIXUP ON)
# More than elsewhere, for what no hand-written program needs: it reaches
# its data from the program counter, where compiled code goes through the
# GOT, which the entry moves an entry at a time. Each section that the code
# reaches through a GOT page (its texts, the disposition, the rest of the
# write) makes the linker reserve the GOT more entries, and both compilers
# load each address in two instructions.
set(RUNTIME_ARCH_INSTRUCTION_FACTOR 4.5)
# The dynamic relocation table's section.
set(RUNTIME_ARCH_RELOCATIONS .rel.dyn)
