# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# What a user downloads, made by the "package" presets into build/packages/:
#  - one Debian package per program of programs.txt (CPack, from the install
#    rules of the component of each, named as the program);
#  - the Windows programs, 32-bit x86 and x86-64, in one zip, and the web
#    site's archive when a web build exists (packaging/pack_extras.cmake, run
#    by CPack after the Debian packages).
# The version of every package is the project's version. The "package" preset
# compiles as Debian's own packages are compiled (cmake/DebianBuildFlags.cmake).
# Every package is reproducible: the same commit gives the same bytes, wherever
# it is built, from a clone or from a tree without git (tools/reproducible.sh
# checks both). Times in the archives are the changelog's (SOURCE_DATE_EPOCH),
# files are packed in a fixed order.
include(GNUInstallDirs)

set(PACKAGE_MAINTAINER "The quorvana and zembrilo developers <${QUORVANA_CONTACT_EMAIL}>"
    CACHE STRING "Maintainer of the Debian packages: name <address>")
option(PACKAGE_WINDOWS "Cross-build the Windows programs (presets windows-x86 and windows) for the Windows zip" OFF)
set(PACKAGE_WEB_SITE_DIR ${CMAKE_SOURCE_DIR}/build/web/site
    CACHE PATH "The web build's static site folder, packed as a .tar.gz when it exists")

# gzip_file(<in> <out>): gzip -9n, as Debian wants manual pages and changelogs
# (no name or time stamp in the header, so the bytes depend only on the text).
function(gzip_file in out)
  execute_process(COMMAND gzip -9n -c ${in} OUTPUT_FILE ${out} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${in} failed: ${rc}")
  endif()
endfunction()

# Per program: the manual pages (English and Brazilian Portuguese), and the
# changelog and copyright of its Debian package.
set(_docs_out ${CMAKE_BINARY_DIR}/package-docs)
foreach(program IN LISTS PROGRAMS)
  set(VERSION ${PROJECT_VERSION})
  set(PACKAGE ${program})
  set(MAINTAINER ${PACKAGE_MAINTAINER})
  foreach(lang IN ITEMS "" pt_BR)
    set(man_out ${_docs_out}/${program}/man/${lang})
    configure_file(${CMAKE_SOURCE_DIR}/assets/linux/man/${lang}/${program}.6 ${man_out}/${program}.6 @ONLY)
    gzip_file(${man_out}/${program}.6 ${man_out}/${program}.6.gz)
    install(FILES ${man_out}/${program}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man6 COMPONENT ${program})
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in ${_docs_out}/${program}/changelog @ONLY)
  gzip_file(${_docs_out}/${program}/changelog ${_docs_out}/${program}/changelog.gz)
  install(FILES ${_docs_out}/${program}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${program} COMPONENT ${program})
endforeach()

# The time every packed file carries: the one given in SOURCE_DATE_EPOCH, else
# the date of the changelog's first entry, as Debian's own packages take it.
# The changelog is in every tree of a commit (a clone, a source tarball, `git
# archive` output), so each gives the same time; CPack runs with it
# (packaging/cpack_environment.cmake).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in _signature REGEX "^ -- " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*  " "" _changelog_date "${_signature}")
  execute_process(COMMAND date -u -d "${_changelog_date}" +%s OUTPUT_VARIABLE _source_date_epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT _source_date_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No time for the packed files: set SOURCE_DATE_EPOCH, or give the changelog's first entry a date")
endif()
set(CPACK_SOURCE_DATE_EPOCH ${_source_date_epoch})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/cpack_environment.cmake)

# --- Debian packages
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvana-zembrilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${PROGRAMS})
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# A cross build's packages are of the architecture built for (arm64), not the
# build machine's; dpkg-shlibdeps then reads the libraries of that architecture
# (packaging/cpack_environment.cmake passes it on as DEB_HOST_ARCH).
include(${CMAKE_CURRENT_LIST_DIR}/DebianArch.cmake)
if(CMAKE_CROSSCOMPILING AND DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DEBIAN_ARCH})
endif()
# Each program's description and the packages it recommends beyond these are
# in its program.cmake.
foreach(program IN LISTS PROGRAMS)
  string(TOUPPER ${program} P)
  set(CPACK_DEBIAN_${P}_PACKAGE_NAME ${program})
  # The SDL backend draws the classic fonts with Liberation Sans, found through fontconfig.
  set(CPACK_DEBIAN_${P}_PACKAGE_DEPENDS fonts-liberation)
  # On a Wayland desktop that leaves decorations to the program (GNOME), SDL
  # draws the title bar through libdecor, whose plugin Debian only recommends:
  # without it the window has no title bar and no close button.
  set(CPACK_DEBIAN_${P}_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
  if(PROGRAM_DEBIAN_RECOMMENDS_${program})
    string(APPEND CPACK_DEBIAN_${P}_PACKAGE_RECOMMENDS ", ${PROGRAM_DEBIAN_RECOMMENDS_${program}}")
  endif()
  set(CPACK_DEBIAN_${P}_DESCRIPTION "${PROGRAM_DEBIAN_DESCRIPTION_${program}}")
endforeach()

# --- After the Debian packages: the Windows zip and the web site's archive
if(PACKAGE_WINDOWS)
  # Both Windows builds, one after the other (each uses every core).
  add_custom_target(windows_programs ALL
    COMMAND ${CMAKE_COMMAND} --preset windows-x86
    COMMAND ${CMAKE_COMMAND} --build --preset windows-x86
    COMMAND ${CMAKE_COMMAND} --preset windows
    COMMAND ${CMAKE_COMMAND} --build --preset windows
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Cross-building the Windows programs (32-bit x86 and x86-64)"
    USES_TERMINAL)
  set(CPACK_WINDOWS_BUILDS "32-bits=${CMAKE_SOURCE_DIR}/build/windows-x86;64-bits=${CMAKE_SOURCE_DIR}/build/windows")
  # The read-me is for Notepad: UTF-8 with a byte-order mark, CRLF line ends.
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/LEIA-ME.txt.in ${CMAKE_BINARY_DIR}/LEIA-ME.txt @ONLY
                 NEWLINE_STYLE CRLF)
  set(CPACK_WINDOWS_README ${CMAKE_BINARY_DIR}/LEIA-ME.txt)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(CPACK_PYTHON ${Python3_EXECUTABLE})
  set(CPACK_NOTICES_SCRIPT ${CMAKE_SOURCE_DIR}/packaging/notices.py)
  set(CPACK_ZIP_SCRIPT ${CMAKE_SOURCE_DIR}/packaging/zip_folder.py)
  # Each program's file in a Windows build folder.
  set(CPACK_WINDOWS_PROGRAMS)
  foreach(program IN LISTS PROGRAMS)
    list(APPEND CPACK_WINDOWS_PROGRAMS ${PROGRAM_FOLDER_${program}}/${program}.exe)
  endforeach()
endif()
set(CPACK_WEB_SITE_DIR ${PACKAGE_WEB_SITE_DIR})
# The commit packed, which the web site must have been built from ("none"
# without git: then only its files are checked, packaging/check_site.cmake).
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE CPACK_SOURCE_COMMIT
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _git_status)
if(NOT _git_status EQUAL 0 OR NOT CPACK_SOURCE_COMMIT MATCHES "^[0-9a-f]+$")
  set(CPACK_SOURCE_COMMIT none)
endif()
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/pack_extras.cmake)

include(CPack)
