# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# zembrilo's media, from assets/zembrilo/, embedded as the library zembrilo_media
# (included by assets/CMakeLists.txt, whose build folder holds what is made).
set(_zembrilo_media ${CMAKE_SOURCE_DIR}/assets/zembrilo)
embed_blobs(zembrilo_media fakeerror::media
  warning_sign_bmp ${_zembrilo_media}/warning-sign.bmp
  glyph_yes_bmp ${_zembrilo_media}/glyph-yes.bmp
  glyph_no_bmp ${_zembrilo_media}/glyph-no.bmp
  main_icon_ico ${_zembrilo_media}/zembrilo.ico)
