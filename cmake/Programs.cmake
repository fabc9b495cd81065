# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# The programs, from the list in programs.txt: PROGRAMS, their names in the
# list's order, and per program PROGRAM_FOLDER_<name>, the folder of its code,
# and the facts its program.cmake gives (program_facts below).
set(_program_list ${CMAKE_SOURCE_DIR}/programs.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_program_list})
file(STRINGS ${_program_list} _program_lines REGEX "^[^#]")
set(PROGRAMS)
foreach(_line IN LISTS _program_lines)
  if(NOT _line MATCHES "^([a-z][a-z0-9]*) +([a-z][a-z0-9_]*)$")
    message(FATAL_ERROR "programs.txt: \"${_line}\" is not \"<program> <folder>\"")
  endif()
  if(CMAKE_MATCH_1 IN_LIST PROGRAMS)
    message(FATAL_ERROR "programs.txt: ${CMAKE_MATCH_1} is listed twice")
  endif()
  list(APPEND PROGRAMS ${CMAKE_MATCH_1})
  set(PROGRAM_FOLDER_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# program_facts(<name> DEBIAN_DESCRIPTION <summary line and text>
#               [DEBIAN_RECOMMENDS <packages>] WEB_INDEX <text>): what a
# program's program.cmake says of it, for its Debian package (the packages it
# recommends beside those every program does) and for its line in the web
# site's index (after its page's name).
function(program_facts name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEBIAN_DESCRIPTION;DEBIAN_RECOMMENDS;WEB_INDEX" "")
  foreach(fact DEBIAN_DESCRIPTION WEB_INDEX)
    if(NOT arg_${fact})
      message(FATAL_ERROR "program_facts(${name}): no ${fact}")
    endif()
  endforeach()
  foreach(fact DEBIAN_DESCRIPTION DEBIAN_RECOMMENDS WEB_INDEX)
    set(PROGRAM_${fact}_${name} "${arg_${fact}}" PARENT_SCOPE)
  endforeach()
endfunction()

# join_names(<out> <word> <name>...): "a", "a <word> b", "a, b <word> c".
function(join_names out word)
  set(names ${ARGN})
  list(POP_BACK names last)
  list(JOIN names ", " text)
  if(text)
    set(text "${text} ${word} ")
  endif()
  set(${out} "${text}${last}" PARENT_SCOPE)
endfunction()

# Each program's media are licensed in .reuse/dep5 (the reuse of Debian 12
# reads no per-folder licence files): a program missing there is named now,
# not only by reuse lint.
file(READ ${CMAKE_SOURCE_DIR}/.reuse/dep5 _dep5)
foreach(_program IN LISTS PROGRAMS)
  include(${CMAKE_SOURCE_DIR}/${PROGRAM_FOLDER_${_program}}/program.cmake)
  if(NOT _dep5 MATCHES "assets/${_program}/\\*")
    message(FATAL_ERROR ".reuse/dep5 does not license assets/${_program}/*, the media of ${_program} in programs.txt")
  endif()
endforeach()
