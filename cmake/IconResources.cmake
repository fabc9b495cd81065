# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# cmake -DICO=<file.ico> -DOUT=<file.rc> -DFIRST_ID=<n> -DGROUP_ID=<n> -P IconResources.cmake
#
# Writes an .rc fragment that stores each image of an ICO file, byte for byte,
# as an icon resource with ids FIRST_ID, FIRST_ID + 1, ..., and an icon group
# GROUP_ID listing them, all language neutral. windres's ICON statement would
# number the images 1..n; raw resources of types 3 (icon) and 14 (icon group)
# keep the ids we choose. The group entry's planes and bit count come from
# each image's own bitmap header, since an ICO directory may leave them 0.
cmake_minimum_required(VERSION 3.25)
foreach(var ICO OUT FIRST_ID GROUP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "IconResources: ${var} is not set")
  endif()
endforeach()

file(READ "${ICO}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR file_size "${hex_length} / 2")

# read_le(<out> <offset> <bytes>): an unsigned little-endian number of the file.
function(read_le out offset bytes)
  math(EXPR end "${offset} + ${bytes}")
  if(end GREATER file_size)
    message(FATAL_ERROR "IconResources: ${ICO} ends at byte ${file_size}, a field needs ${end}")
  endif()
  set(value "")
  math(EXPR last "${bytes} - 1")
  foreach(i RANGE ${last})
    math(EXPR at "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    set(value "${byte}${value}")
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

read_le(reserved 0 2)
read_le(type 2 2)
read_le(count 4 2)
if(NOT reserved EQUAL 0 OR NOT type EQUAL 1 OR count EQUAL 0)
  message(FATAL_ERROR "IconResources: ${ICO} is not an icon file (reserved ${reserved}, type ${type}, ${count} images)")
endif()

get_filename_component(ico_name "${ICO}" NAME)
set(rc "// Generated from ${ico_name} by IconResources.cmake: do not edit.\nLANGUAGE 0, 0 // neutral\n")
set(group_entries "0, 1, ${count}")  # reserved, type icon, images
math(EXPR last_entry "${count} - 1")
foreach(n RANGE ${last_entry})
  math(EXPR entry "6 + 16 * ${n}")
  math(EXPR id "${FIRST_ID} + ${n}")
  read_le(width ${entry} 1)
  math(EXPR at "${entry} + 1")
  read_le(height ${at} 1)
  math(EXPR at "${entry} + 2")
  read_le(colors ${at} 1)
  math(EXPR at "${entry} + 8")
  read_le(bytes ${at} 4)
  math(EXPR at "${entry} + 12")
  read_le(offset ${at} 4)
  math(EXPR end "${offset} + ${bytes}")
  math(EXPR odd "${bytes} % 2")
  if(end GREATER file_size OR bytes LESS 40 OR odd)
    message(FATAL_ERROR "IconResources: image ${n} of ${ICO} (${bytes} bytes at ${offset}) is cut off or malformed")
  endif()
  read_le(header_size ${offset} 4)
  if(NOT header_size EQUAL 40)
    message(FATAL_ERROR "IconResources: image ${n} of ${ICO} has a ${header_size}-byte header, not a 40-byte bitmap header")
  endif()
  math(EXPR at "${offset} + 12")
  read_le(planes ${at} 2)
  math(EXPR at "${offset} + 14")
  read_le(bit_count ${at} 2)

  # The image as 16-bit little-endian words, the unit of an rc raw-data block.
  math(EXPR hex_at "${offset} * 2")
  math(EXPR hex_len "${bytes} * 2")
  string(SUBSTRING "${hex}" ${hex_at} ${hex_len} image)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])([0-9a-f][0-9a-f])" "0x\\2\\1," words "${image}")
  string(REPEAT "0x[0-9a-f]+," 16 sixteen_words)
  string(REGEX REPLACE "(${sixteen_words})" "\\1\n  " words "${words}")
  string(REGEX REPLACE ",[ \n]*$" "" words "${words}")
  string(APPEND rc "${id} 3 { // ${width} x ${height}, ${bit_count} bits, ${bytes} bytes\n  ${words}\n}\n")

  math(EXPR size_word "${width} + 256 * ${height}")
  # width | height << 8, colour count | reserved << 8, planes, bits, bytes, id
  string(APPEND group_entries ",\n  ${size_word}, ${colors}, ${planes}, ${bit_count}, ${bytes}L, ${id}")
endforeach()
string(APPEND rc "${GROUP_ID} 14 { // icon group: header, then one entry per image\n  ${group_entries}\n}\n")
file(WRITE "${OUT}.tmp" "${rc}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
