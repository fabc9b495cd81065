# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# DEBIAN_ARCH: Debian's name of the architecture built for (CMAKE_SYSTEM_PROCESSOR),
# which the hardening flags and the packages' Architecture field are chosen by.
set(_debian_arches x86_64=amd64 AMD64=amd64 aarch64=arm64 arm64=arm64)
set(DEBIAN_ARCH "")
foreach(_pair IN LISTS _debian_arches)
  if(_pair MATCHES "^${CMAKE_SYSTEM_PROCESSOR}=(.*)$")
    set(DEBIAN_ARCH ${CMAKE_MATCH_1})
  endif()
endforeach()
