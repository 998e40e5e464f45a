# Cross-building for the handheld (32-bit ARM, little-endian, no FPU) with Debian's armel
# compiler (g++-arm-linux-gnueabi) and the armel libraries unpacked by tools/setup.sh:
#   cmake -S . -B build/arm -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabi.cmake -DGP2X=ON
#
# HANDHELD_CROSS is the one thing to change for another cross compiler (a toolchain built for
# the handheld's own C library and kernel): the path prefix of its gcc and g++, e.g.
#   -DHANDHELD_CROSS=/opt/gp2x/bin/arm-gp2x-linux
# Such a compiler brings its own libraries and default CPU; Debian's gets the armel sysroot and
# the flags below.
set(HANDHELD_CROSS "arm-linux-gnueabi" CACHE STRING "Cross compiler: <prefix>-gcc and <prefix>-g++")
set(DEBIAN_ARMEL_CROSS "arm-linux-gnueabi")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER ${HANDHELD_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${HANDHELD_CROSS}-g++)

if(HANDHELD_CROSS STREQUAL DEBIAN_ARMEL_CROSS)
  if(DEFINED ENV{ARMEL_SYSROOT})
    set(HANDHELD_SYSROOT "$ENV{ARMEL_SYSROOT}")
  else()
    set(HANDHELD_SYSROOT /opt/armel-sysroot)
  endif()
  set(CMAKE_SYSROOT ${HANDHELD_SYSROOT})
  # Debian's armel libraries are built for ARMv5TE (their code uses clz, blx, ldrd and strd),
  # so that is the oldest ARM these programs can run on, although the handheld is an ARMv4T
  # (ARM920T). Scheduling is still tuned for that core; floating point stays in software.
  set(HANDHELD_CPU_FLAGS "-march=armv5te -mtune=arm920t -mfloat-abi=soft")
  # qemu's ARM926EJ-S is the ARM9 sibling of the handheld's ARM920T and the oldest model that
  # runs ARMv5TE code (its ti925t is ARMv4T and stops at the libraries' first clz).
  set(HANDHELD_QEMU_CPU arm926)
else()
  execute_process(COMMAND ${CMAKE_C_COMPILER} -print-sysroot
                  OUTPUT_VARIABLE HANDHELD_SYSROOT OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(HANDHELD_CPU_FLAGS "")
  set(HANDHELD_QEMU_CPU arm926)
endif()

set(CMAKE_C_FLAGS_INIT "${HANDHELD_CPU_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${HANDHELD_CPU_FLAGS}")

# Tests and other programs the build runs go through the emulator.
if(HANDHELD_SYSROOT)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu ${HANDHELD_QEMU_CPU} -L ${HANDHELD_SYSROOT})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu ${HANDHELD_QEMU_CPU})
endif()

# Libraries, headers and pkg-config files come from the target's tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH ${HANDHELD_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(HANDHELD_SYSROOT)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${HANDHELD_SYSROOT})
  set(ENV{PKG_CONFIG_LIBDIR}
      "${HANDHELD_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${HANDHELD_SYSROOT}/usr/lib/pkgconfig:${HANDHELD_SYSROOT}/usr/share/pkgconfig")
endif()
