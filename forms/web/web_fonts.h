// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Text for the browser backend: every desktop face is drawn in Liberation
// Sans, served with the page under a family name of its own ("Liberation Sans
// Web", so a copy installed on the system never stands in for it), and text
// measures as in the Linux build.
// Widths are laid out as hinted desktop text is (whole-pixel advances and
// kerning), from the faces' own tables (web_text_width.h), or measured by the
// canvas where those cannot tell; ascent and line height come from the face's
// own header. Both are cached.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "forms/platform.h"

namespace forms::web {

class FontMetrics final : public TextMetrics {
 public:
  Size text_size(const Font& font, std::string_view text) override;
  int line_height(const Font& font) override { return vertical(font).line_height; }
  int ascent(const Font& font) override { return vertical(font).ascent; }

  // The CSS font the canvas draws `font` with.
  const std::string& css_font(const Font& font);

 private:
  struct Vertical {
    int ascent = 0;
    int line_height = 0;
  };
  using Key = std::tuple<int, bool, bool>;  // pixel size, bold, italic
  static Key key_of(const Font& font) { return {font.pixel_size(), font.bold(), font.italic}; }
  const Vertical& vertical(const Font& font);

  std::map<Key, std::string> css_;
  std::map<Key, Vertical> vertical_;
  std::map<std::pair<Key, std::string>, int> widths_;
};

}  // namespace forms::web
