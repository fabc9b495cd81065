# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# What a user downloads, made by the "package" presets into build/packages/:
#  - one Debian package per program (CPack, from the install rules of the
#    components quorvana and zembrilo);
#  - the Windows programs, 32-bit x86 and x86-64, in one zip, and the web
#    site's archive when a web build exists (packaging/pack_extras.cmake, run
#    by CPack after the Debian packages).
# The version of every package is the project's version. The "package" preset
# compiles as Debian's own packages are compiled (cmake/DebianBuildFlags.cmake).
# Every package is reproducible: the same commit gives the same bytes, wherever
# it is built (tools/reproducible.sh checks it). Times in the archives are the
# last commit's (SOURCE_DATE_EPOCH), files are packed in a fixed order.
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
foreach(program quorvana zembrilo)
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
# the last commit's, else (a source tree without git) the changelog's; CPack
# runs with it (packaging/cpack_environment.cmake).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE _source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT _source_date_epoch MATCHES "^[0-9]+$")
    file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in _signature REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" _changelog_date "${_signature}")
    execute_process(COMMAND date -d "${_changelog_date}" +%s OUTPUT_VARIABLE _source_date_epoch
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT _source_date_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the packed files: set SOURCE_DATE_EPOCH")
  endif()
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
set(CPACK_COMPONENTS_ALL quorvana zembrilo)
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
foreach(program quorvana zembrilo)
  string(TOUPPER ${program} P)
  set(CPACK_DEBIAN_${P}_PACKAGE_NAME ${program})
  # The SDL backend draws the classic fonts with Liberation Sans, found through fontconfig.
  set(CPACK_DEBIAN_${P}_PACKAGE_DEPENDS fonts-liberation)
  # On a Wayland desktop that leaves decorations to the program (GNOME), SDL
  # draws the title bar through libdecor, whose plugin Debian only recommends:
  # without it the window has no title bar and no close button.
  set(CPACK_DEBIAN_${P}_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
endforeach()
# zembrilo's beep is the desktop's alert sound, played through libcanberra
# (loaded at run time) from the sound theme; without them it plays a tone.
string(APPEND CPACK_DEBIAN_ZEMBRILO_PACKAGE_RECOMMENDS ", libcanberra0, sound-theme-freedesktop")
# (No straight double quotes in a description: CPack's control writer mangles them.)
set(CPACK_DEBIAN_QUORVANA_DESCRIPTION
    "joke: how to tell whether your cow has QUORVANA
A window in Portuguese with two photographs of a cow: a normal cow and the
same cow with QUORVANA, its eyes gone cartoonish. A click on a photograph
plays that cow's sound; the link “Sobre...” opens the About box.")
set(CPACK_DEBIAN_ZEMBRILO_DESCRIPTION
    "joke: a fake system error whose No button runs away
A prank in Portuguese: a dialog titled “Erro do sistema” asks the user an
embarrassing question. Whenever the pointer moves over “Não” (no), the
button jumps elsewhere in the dialog with a beep, so only “Sim” (yes) can
be clicked.")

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
endif()
set(CPACK_WEB_SITE_DIR ${PACKAGE_WEB_SITE_DIR})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/pack_extras.cmake)

include(CPack)
