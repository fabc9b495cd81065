# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Run by CPack after the Debian packages, in the same package folder:
#  - the Windows programs of each cross build in CPACK_WINDOWS_BUILDS
#    ("<folder in the zip>=<build dir>;..."), with the read-me, the licence and
#    the third-party notices, in one zip;
#  - the web build's static site (CPACK_WEB_SITE_DIR), when it exists, as a
#    .tar.gz, once it is checked to hold exactly what the web build of the same
#    commit made (check_site.cmake).
# Both archives list their files in name order, each with the time of
# SOURCE_DATE_EPOCH, so that the same files give the same bytes (the zip is
# written by zip_folder.py).
cmake_minimum_required(VERSION 3.25)
set(out ${CPACK_PACKAGE_DIRECTORY})
set(version ${CPACK_PACKAGE_VERSION})
set(stage ${CPACK_TOPLEVEL_DIRECTORY}/extras)
file(REMOVE_RECURSE ${stage})

string(TIMESTAMP mtime "%Y-%m-%d %H:%M:%S UTC" UTC)  # SOURCE_DATE_EPOCH when it is set

# same_modes(<folder>): every file 0644, every folder 0755, whatever the tree
# and the umask the build was made under (git archive output is 0664).
function(same_modes folder)
  file(CHMOD_RECURSE ${folder} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
       DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# pack(<archive> <tar mode> <format> <folder>): <folder>, a child of ${stage}, into <archive>.
function(pack archive mode format folder)
  same_modes(${stage}/${folder})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/${folder}/*)
  list(SORT files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar ${mode} ${archive} --format=${format} "--mtime=${mtime}" -- ${files}
                  WORKING_DIRECTORY ${stage} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "packing ${archive} failed: ${rc}")
  endif()
  message(STATUS "Made ${archive}")
endfunction()

if(CPACK_WINDOWS_BUILDS)
  set(name quorvana-zembrilo_${version}_windows)
  file(MAKE_DIRECTORY ${stage}/${name})
  file(COPY_FILE ${CPACK_WINDOWS_README} ${stage}/${name}/LEIA-ME.txt)
  # LICENSE.txt and THIRD-PARTY-NOTICES.txt, with CRLF line ends for Notepad.
  execute_process(COMMAND ${CPACK_PYTHON} ${CPACK_NOTICES_SCRIPT} windows ${stage}/${name} --crlf
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "writing the licence notices of the Windows programs failed: ${rc}")
  endif()
  foreach(build IN LISTS CPACK_WINDOWS_BUILDS)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${build}")
    set(folder ${stage}/${name}/${CMAKE_MATCH_1})
    file(MAKE_DIRECTORY ${folder})
    foreach(exe cowsounds/quorvana.exe fakeerror/zembrilo.exe)
      if(NOT EXISTS ${CMAKE_MATCH_2}/${exe})
        message(FATAL_ERROR "${CMAKE_MATCH_2}/${exe} is missing: build the Windows programs first")
      endif()
      file(COPY ${CMAKE_MATCH_2}/${exe} DESTINATION ${folder})
    endforeach()
  endforeach()
  same_modes(${stage}/${name})
  # Python's zip writer: CMake's also stores each file's access and change times.
  execute_process(COMMAND ${CPACK_PYTHON} ${CPACK_ZIP_SCRIPT} ${out}/${name}.zip ${stage} ${name} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zipping ${name} failed: ${rc}")
  endif()
  message(STATUS "Made ${out}/${name}.zip")
endif()

if(CPACK_WEB_SITE_DIR AND IS_DIRECTORY ${CPACK_WEB_SITE_DIR})
  # Only what the web build of this commit made: no stray or stale file (and
  # no archive of an earlier site left beside the new packages when it stops).
  set(name quorvana-zembrilo_${version}_web)
  file(REMOVE ${out}/${name}.tar.gz)
  include(${CMAKE_CURRENT_LIST_DIR}/check_site.cmake)
  check_site(${CPACK_WEB_SITE_DIR} ${CPACK_SOURCE_COMMIT})
  file(COPY ${CPACK_WEB_SITE_DIR}/ DESTINATION ${stage}/${name})
  pack(${out}/${name}.tar.gz czf gnutar ${name})
endif()
