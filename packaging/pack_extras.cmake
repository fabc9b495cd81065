# Run by CPack after the Debian packages, in the same package folder:
#  - the Windows programs of each cross build in CPACK_WINDOWS_BUILDS
#    ("<folder in the zip>=<build dir>;..."), with the read-me, in one zip;
#  - the web build's static site (CPACK_WEB_SITE_DIR), when it exists, as a .tar.gz.
cmake_minimum_required(VERSION 3.25)
set(out ${CPACK_PACKAGE_DIRECTORY})
set(version ${CPACK_PACKAGE_VERSION})
set(stage ${CPACK_TOPLEVEL_DIRECTORY}/extras)
file(REMOVE_RECURSE ${stage})

# pack(<archive> <tar mode> <format> <folder>): <folder>, a child of ${stage}, into <archive>.
function(pack archive mode format folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar ${mode} ${archive} --format=${format} --mtime=2026-01-01 -- ${folder}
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
  pack(${out}/${name}.zip cf zip ${name})
endif()

if(CPACK_WEB_SITE_DIR AND IS_DIRECTORY ${CPACK_WEB_SITE_DIR})
  set(name quorvana-zembrilo_${version}_web)
  file(COPY ${CPACK_WEB_SITE_DIR}/ DESTINATION ${stage}/${name})
  pack(${out}/${name}.tar.gz czf gnutar ${name})
endif()
