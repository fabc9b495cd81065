# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# quorvana's media, from assets/quorvana/, embedded as the library quorvana_media
# (included by assets/CMakeLists.txt, whose build folder holds what is made).
# The icon and photographs go in picture blocks; each sound goes in an object
# data block holding a compound file (times as 100-ns counts since 1601, UTC).
# The first frame needs no sound: the web page brings them after it
# (quorvana.media), the normal cow's, the smaller, first.
set(_quorvana_media ${CMAKE_SOURCE_DIR}/assets/quorvana)
set(_quorvana_blocks ${CMAKE_CURRENT_BINARY_DIR}/quorvana)
set(_quorvana_saved 125435422575800000)          # 1998-06-28 21:17:37.58
set(_quorvana_ole1_created 125425770554900000)   # 1998-06-17 17:10:55.49
set(_quorvana_ole2_created 125425770771300000)   # 1998-06-17 17:11:17.13
foreach(_pic IN ITEMS quorvana.ico normal-cow.bmp sick-cow.bmp)
  add_custom_command(OUTPUT ${_quorvana_blocks}/${_pic}.block
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_quorvana_blocks}
    COMMAND ${HOST_TOOL_blockwriter} picture ${_quorvana_media}/${_pic} ${_quorvana_blocks}/${_pic}.block
    DEPENDS ${_quorvana_media}/${_pic} ${HOST_TOOL_DEPENDS}
    COMMENT "Picture block of ${_pic}" VERBATIM)
endforeach()
foreach(_sound IN ITEMS "normal-cow;2;${_quorvana_ole1_created}" "sick-cow;4098;${_quorvana_ole2_created}")
  list(GET _sound 0 _name)
  list(GET _sound 1 _stray)
  list(GET _sound 2 _created)
  add_custom_command(OUTPUT ${_quorvana_blocks}/${_name}.object
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_quorvana_blocks}
    COMMAND ${HOST_TOOL_blockwriter} object ${_quorvana_media}/${_name}.wav ${_quorvana_media}/loudspeaker.bmp
            ${_stray} ${_created} ${_quorvana_saved} ${_quorvana_blocks}/${_name}.object
    DEPENDS ${_quorvana_media}/${_name}.wav ${_quorvana_media}/loudspeaker.bmp ${HOST_TOOL_DEPENDS}
    COMMENT "Object data block of ${_name}.wav" VERBATIM)
endforeach()
embed_blobs(quorvana_media cowsounds::media
  form1_icon_block ${_quorvana_blocks}/quorvana.ico.block
  picture1_block ${_quorvana_blocks}/normal-cow.bmp.block
  picture2_block ${_quorvana_blocks}/sick-cow.bmp.block
  LATER quorvana
  ole1_object_block ${_quorvana_blocks}/normal-cow.object
  ole2_object_block ${_quorvana_blocks}/sick-cow.object)
