# SPDX-License-Identifier: MIT
# sparc64 and 32-bit sparc (V8+): what the build, its tests and its
# packages know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 43)  # EM_SPARCV9
# sparc64's compiler builds 32-bit sparc, whose libgcc it lacks without
# its 32-bit multilib: it names its own 64-bit one, which the tree leaves
# out, and the run time brings the 64-bit division.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_ELF_MACHINE 18)  # EM_SPARC32PLUS
  set(RUNTIME_ARCH_LIBGCC OFF)
  list(APPEND RUNTIME_ARCH_COMPILER_CALLS division)
endif()
set(RUNTIME_ARCH_RELATIVE_RELOCATION 22)  # R_SPARC_RELATIVE
# ld aligns segments to 1 MiB here, which puts the data a page away from
# the code; sparc64's pages are 8 KiB, a 32-bit program's too.
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:-z,max-page-size=0x2000)
# How the code enters the kernel.
# qemu-user 7.2 takes the 32-bit table's trap, ta 0x10, as this one, so
# only the ELF test can tell a wrong trap here.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "ta 0x6d")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "ta 0x10")
endif()
set(RUNTIME_ARCH_KERNEL_ENTRIES
  "ta|tn|tne|te|tg|tle|tge|tl|tgu|tleu|tcc|tcs|tpos|tneg|tvc|tvs")
