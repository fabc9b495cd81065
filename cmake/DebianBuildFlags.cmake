# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# Compiles as Debian compiles its own packages: the flags of dpkg-buildflags
# for the architecture built for (DEB_HOST_ARCH; arm64 in a cross build) with
# every hardening feature (DEB_BUILD_MAINT_OPTIONS=hardening=+all), plus
# stack-clash protection and the architecture's control-flow protection, which
# Debian 12's dpkg-buildflags does not yet add: -fcf-protection (CET) on
# x86-64, -mbranch-protection=standard (PAC and BTI) on aarch64; each compiler
# rejects the other's. Run from the source root, dpkg-buildflags maps that path
# to "." in what the compiler writes, so no build path ends up in the programs.

include(${CMAKE_CURRENT_LIST_DIR}/DebianArch.cmake)
# Each architecture's control-flow protection.
set(_cf_protection_amd64 -fcf-protection)
set(_cf_protection_arm64 -mbranch-protection=standard)
if(NOT DEBIAN_ARCH OR NOT DEFINED _cf_protection_${DEBIAN_ARCH})
  message(FATAL_ERROR "No Debian architecture or control-flow protection known for ${CMAKE_SYSTEM_PROCESSOR}: "
                      "add them to cmake/DebianArch.cmake and ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(_cf_protection ${_cf_protection_${DEBIAN_ARCH}})

# dpkg_buildflag(<flag> <out>): one flag variable of dpkg-buildflags (CXXFLAGS, LDFLAGS, ...).
function(dpkg_buildflag flag out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH=${DEBIAN_ARCH}
            dpkg-buildflags --get ${flag}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${flag} failed (${rc}): install dpkg-dev")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

dpkg_buildflag(CPPFLAGS _dpkg_cppflags)
dpkg_buildflag(CXXFLAGS _dpkg_cxxflags)
dpkg_buildflag(LDFLAGS _dpkg_ldflags)
# Newer dpkg-buildflags adds the architecture's control-flow protection itself.
set(_extra_flags -fstack-clash-protection)
if(NOT " ${_dpkg_cxxflags} " MATCHES " ${_cf_protection} ")
  list(APPEND _extra_flags ${_cf_protection})
endif()
list(JOIN _extra_flags " " _extra_flags)
string(APPEND CMAKE_CXX_FLAGS " ${_dpkg_cppflags} ${_dpkg_cxxflags} ${_extra_flags}")
# Flags the compiler rejects would fail every later compile check, each with a
# message about what it checked ("Could NOT find Threads"): say so here.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("int main() { return 0; }" DEBIAN_BUILD_FLAGS_COMPILE)
if(NOT DEBIAN_BUILD_FLAGS_COMPILE)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} cannot compile with the hardening flags for ${DEBIAN_ARCH}: "
                      "${CMAKE_CXX_FLAGS} (see CMakeFiles/CMakeError.log)")
endif()
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_dpkg_ldflags}")
message(STATUS "Compiler flags from dpkg-buildflags: ${CMAKE_CXX_FLAGS}")
