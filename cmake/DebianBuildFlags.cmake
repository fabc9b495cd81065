# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# Compiles as Debian compiles its own packages: the flags of dpkg-buildflags
# with every hardening feature (DEB_BUILD_MAINT_OPTIONS=hardening=+all), plus
# stack-clash and control-flow protection, which dpkg-buildflags does not yet
# add. Run from the source root, dpkg-buildflags maps that path to "." in what
# the compiler writes, so no build path ends up in the programs.

# dpkg_buildflag(<flag> <out>): one flag variable of dpkg-buildflags (CXXFLAGS, LDFLAGS, ...).
function(dpkg_buildflag flag out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${flag}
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
string(APPEND CMAKE_CXX_FLAGS " ${_dpkg_cppflags} ${_dpkg_cxxflags} -fstack-clash-protection -fcf-protection")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_dpkg_ldflags}")
message(STATUS "Compiler flags from dpkg-buildflags: ${CMAKE_CXX_FLAGS}")
