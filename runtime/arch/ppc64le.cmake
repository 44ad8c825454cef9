# SPDX-License-Identifier: MIT
# ppc64le: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 21)  # EM_PPC64
set(RUNTIME_ARCH_DEBIAN ppc64el)
set(RUNTIME_ARCH_LINK_OPTIONS)
# The dynamic relocation table's section.
set(RUNTIME_ARCH_RELOCATIONS .rela.dyn)
