// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Fonts for the Win32 backend: one HFONT per Font, made by CreateFontW with the
// face name and LOGFONT height exactly as given ("MS Sans Serif", "Arial"; a
// negative height is the character height), and text measured in that font on
// a memory DC (GetTextExtentPoint32W, GetTextMetricsW). The system's font
// mapper picks a substitute where a face is missing.
//
// The classic bitmap faces come in one resource per desktop density, and the
// system registers only its own density's: above 96 dots per inch "MS Sans
// Serif" is SSERIFF.FON, whose smallest size is 16 px, not SSERIFE.FON with
// its 13 px 8 pt. A window drawn at a whole scale of 96-dpi pixels asks for
// the 96-dpi sizes times the scale, so add_layout_density_fonts() loads the
// 96-dpi resources for this process beside the system's, and the mapper picks
// the size nearest the one asked among both.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "forms/font.h"
#include "forms/geometry.h"

namespace forms::win32 {

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  HFONT get(const Font& font);  // null only if the system has no font at all
  Size text_size(const Font& font, std::string_view text);
  int line_height(const Font& font);
  int ascent(const Font& font);

 private:
  using Key = std::tuple<std::string, int, int, bool, bool, bool>;
  static Key key_of(const Font& font);
  HDC measuring_dc();
  const TEXTMETRICW& metrics(const Font& font);

  std::map<Key, HFONT> fonts_;
  std::map<Key, TEXTMETRICW> metrics_;
  HDC dc_ = nullptr;
};

// Loads the 96-dpi resources of the classic bitmap faces for this process
// (those the system has; the others are left out).
void add_layout_density_fonts();

}  // namespace forms::win32
