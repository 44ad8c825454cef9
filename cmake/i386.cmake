# SPDX-License-Identifier: MIT
# The toolchain file for a cross build for i386 Linux. The x86-64 kernel
# runs i386 programs itself, so the tests run without qemu: the programs
# as they are, and the tests, which link against the target's C library,
# through that library's own dynamic loader. Under qemu-i386 7.2 they could
# not run at all: it hangs in the C library's pthread_create, on which the
# harness's watcher thread stands. qemu-i386 still counts the programs'
# instructions, as it does every architecture's.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROSS_TRIPLET i686-linux-gnu)
set(CROSS_QEMU qemu-i386)
set(CROSS_RUNS_NATIVELY ON)
set(CROSS_LOADER /usr/${CROSS_TRIPLET}/lib/ld-linux.so.2)
include(${CMAKE_CURRENT_LIST_DIR}/cross_linux.cmake)
