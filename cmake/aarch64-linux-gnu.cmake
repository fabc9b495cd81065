# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Linux on ARM64 (aarch64), cross-built on Debian with its cross compiler
# (crossbuild-essential-arm64) against the :arm64 development packages,
# installed beside the build machine's own (multiarch: /usr/lib/aarch64-linux-gnu).
# The build's own tools run natively (cmake/HostTools.cmake); the tests run the
# arm64 programs under qemu's user-mode emulator (qemu-user-static).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(_arm64_install "bash tools/install-deps.sh arm64")

find_program(ARM64_CXX aarch64-linux-gnu-g++)
find_program(ARM64_PKG_CONFIG aarch64-linux-gnu-pkg-config)
if(NOT ARM64_CXX OR NOT ARM64_PKG_CONFIG)
  message(FATAL_ERROR "The arm64 build needs Debian's cross compiler for aarch64-linux-gnu (aarch64-linux-gnu-g++, "
                      "aarch64-linux-gnu-pkg-config): install crossbuild-essential-arm64 and pkg-config "
                      "(${_arm64_install})")
endif()
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${ARM64_CXX})
set(PKG_CONFIG_EXECUTABLE ${ARM64_PKG_CONFIG} CACHE FILEPATH "pkg-config of the arm64 libraries")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

get_property(_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT _in_try_compile)
  # Each library the build takes from pkg-config, with the :arm64 package that
  # has it; all that are missing are named at once, before any compile check.
  set(_arm64_modules sdl2=libsdl2-dev SDL2_ttf=libsdl2-ttf-dev fontconfig=libfontconfig-dev x11=libx11-dev
      dbus-1=libdbus-1-dev libcanberra=libcanberra-dev)
  if(NOT DEFINED BUILD_TESTS OR BUILD_TESTS)
    list(APPEND _arm64_modules gtest=libgtest-dev)
  endif()
  if(NOT DEFINED BUILD_BENCH OR BUILD_BENCH)
    list(APPEND _arm64_modules benchmark=libbenchmark-dev libgsf-1=libgsf-1-dev)
  endif()
  set(_arm64_missing "")
  foreach(_pair IN LISTS _arm64_modules)
    string(REPLACE "=" ";" _pair "${_pair}")
    list(GET _pair 0 _module)
    list(GET _pair 1 _package)
    execute_process(COMMAND ${ARM64_PKG_CONFIG} --exists ${_module} RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      list(APPEND _arm64_missing ${_package}:arm64)
    endif()
  endforeach()
  if(_arm64_missing)
    list(JOIN _arm64_missing " " _arm64_missing)
    message(FATAL_ERROR "The arm64 build's libraries are not installed: ${_arm64_missing} "
                        "(${_arm64_install}, which adds the arm64 architecture to dpkg first)")
  endif()

  # The tests run the programs, and the build lists the unit tests, under the emulator.
  if(NOT DEFINED BUILD_TESTS OR BUILD_TESTS)
    find_program(ARM64_EMULATOR NAMES qemu-aarch64-static qemu-aarch64)
    if(NOT ARM64_EMULATOR)
      message(FATAL_ERROR "The arm64 tests run under qemu's user-mode emulator, and qemu-aarch64-static is not "
                          "installed: install qemu-user-static (${_arm64_install}), or configure with "
                          "-DBUILD_TESTS=OFF -DBUILD_BENCH=OFF to build the programs only")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ARM64_EMULATOR})
  endif()
endif()
