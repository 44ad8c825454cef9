# SPDX-License-Identifier: MIT
# riscv64 and riscv32: what the build, its tests and its packages know of
# the target.
set(RUNTIME_ARCH_ELF_MACHINE 243)  # EM_RISCV
# Debian has no riscv32, nor a libgcc for it: riscv64's compiler names its
# own, which the run time's division replaces.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_LIBGCC OFF)
  list(APPEND RUNTIME_ARCH_COMPILER_CALLS division)
endif()
set(RUNTIME_ARCH_RELATIVE_RELOCATION 3)  # R_RISCV_RELATIVE
# How the code enters the kernel.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "ecall")
set(RUNTIME_ARCH_KERNEL_ENTRIES "ecall")
