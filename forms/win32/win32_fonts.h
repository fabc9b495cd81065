// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Fonts for the Win32 backend: one HFONT per Font, made by CreateFontW with the
// face name and LOGFONT height exactly as given ("MS Sans Serif", "Arial"; a
// negative height is the character height), and text measured in that font on
// a memory DC (GetTextExtentPoint32W, GetTextMetricsW). The system's font
// mapper picks a substitute where a face is missing.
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

}  // namespace forms::win32
