# SPDX-License-Identifier: MIT
# hppa: what the build, its tests and its packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 15)  # EM_PARISC
set(RUNTIME_ARCH_RELATIVE_RELOCATION 1)  # R_PARISC_DIR32
set(RUNTIME_ARCH_ENTRY_RELOCATES ON)
# g++ 12 has no -static-pie link here.
set(RUNTIME_ARCH_STATIC_PIE_OPTIONS ${RUNTIME_ARCH_PIE_LINK})
set(RUNTIME_ARCH_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/hppa.ld)
# GNU ld starts the data on a page of the file of its own here, whatever
# the layout or the page sizes asked for: the code's page is followed by
# the data's.
set(RUNTIME_ARCH_DATA_PAGE_OF_ITS_OWN ON)
# With debug information, g++ has the assembler write a version note
# (.version "01.01") into each object.
set(RUNTIME_ARCH_UNNEEDED_SECTIONS .note)
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "be,l 100(sr2,r0),sr0,r31")
set(RUNTIME_ARCH_KERNEL_ENTRIES "be|be,n|be,l|be,l,n|ble|ble,n")
