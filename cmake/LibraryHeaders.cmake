# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# One include folder per library. library_headers(<target> [<header>...])
# gives <target> its own folder, <build>/include/<target>/, holding a link to
# each of its headers (by default every .h of the current source folder) at
# its path from the source root, and hands that folder on to whatever links
# <target>. A file can then include "forms/model/window.h" only when its
# target links forms_model: what a target may include is what it links.
function(library_headers target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  set(headers ${ARGN})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(header ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${header})
    get_filename_component(dir ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${header} ${root}/${path} SYMBOLIC COPY_ON_ERROR)
    if(NOT IS_SYMLINK ${root}/${path})  # copied where links cannot be made: copy again when it changes
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  set_property(TARGET ${target} PROPERTY LIBRARY_HEADERS_ROOT ${root})
endfunction()

# write_include_map(<file>): for every target of the build with sources or
# headers of its own, one line "<target>|<source dir>|<sources>|<include
# dirs>|<headers root>" (lists separated by ";"), as the build resolves them.
# The include check (tests/layers/check_includes.py) reads it.
function(_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(write_include_map file)
  _targets_below(${CMAKE_SOURCE_DIR} targets)
  set(lines "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|INTERFACE_LIBRARY)$")
      continue()
    endif()
    get_target_property(source_dir ${t} SOURCE_DIR)
    get_target_property(root ${t} LIBRARY_HEADERS_ROOT)
    if(NOT root)
      set(root "")
    endif()
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(includes "$<TARGET_PROPERTY:${t},INTERFACE_INCLUDE_DIRECTORIES>")
    else()
      set(includes "$<TARGET_PROPERTY:${t},INCLUDE_DIRECTORIES>")
    endif()
    string(APPEND lines "${t}|${source_dir}|$<TARGET_PROPERTY:${t},SOURCES>|${includes}|${root}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
