# SPDX-License-Identifier: MIT
# s390x and s390's 31-bit ABI: what the build, its tests and its packages
# know of the target.
set(RUNTIME_ARCH_ELF_MACHINE 22)  # EM_S390
# s390x's compiler builds s390, whose libgcc it lacks without its 31-bit
# multilib: it names its own 64-bit one, which the tree leaves out, and the
# run time brings the 64-bit division.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_LIBGCC OFF)
  list(APPEND RUNTIME_ARCH_COMPILER_CALLS division)
endif()
set(RUNTIME_ARCH_RELATIVE_RELOCATION 12)  # R_390_RELATIVE
# How the code enters the kernel.
# Its number is the instruction's operand.
set(RUNTIME_ARCH_SYSCALL_INSTRUCTION "svc *")
set(RUNTIME_ARCH_KERNEL_ENTRIES "svc")
# `svc N` carries the number itself and takes the arguments from r2
# (the kernel's arch/s390/include/asm/syscall.h), and the ELF ABI asks
# each caller to leave its callee a register save area below the stack
# pointer: 160 bytes on s390x, 96 on s390.
set(RUNTIME_ARCH_ARGUMENT_REGISTERS "%r2|%r3|%r4|%r5")
set(RUNTIME_ARCH_STACK_POINTER %r15)
set(RUNTIME_ARCH_ENTRY_RESERVES 160)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(RUNTIME_ARCH_ENTRY_RESERVES 96)
endif()
