# SPDX-License-Identifier: MIT
# 32-bit ARM, the EABI: what the build, its tests and its packages know of
# the target. Debian's two ports of it differ in the floating-point calling
# convention, which the compiler's target decides: armhf passes floats in
# VFP registers, armel does not.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#if !defined(__ARM_PCS_VFP)
#error "soft-float calling convention"
#endif
int main() {}
]] RUNTIME_ARCH_ARM_HARD_FLOAT)
set(RUNTIME_ARCH_ELF_MACHINE 40)  # EM_ARM
if(RUNTIME_ARCH_ARM_HARD_FLOAT)
  set(RUNTIME_ARCH_DEBIAN armhf)
else()
  set(RUNTIME_ARCH_DEBIAN armel)
endif()
# g++ 12 makes a -static-pie that asks for an interpreter unless told not to.
set(RUNTIME_ARCH_LINK_OPTIONS LINKER:--no-dynamic-linker)
