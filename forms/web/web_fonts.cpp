// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Measuring text with the canvas.
#include "forms/web/web_fonts.h"

#include <optional>

#include "forms/web/web_text_width.h"

// The page side, in web_fonts.js.
extern "C" {
int forms_web_measure(const char* css_font, const char* text, int length);
}

namespace forms::web {

namespace {

// Liberation Sans, regular and bold alike: ascender and descender of its
// horizontal header, in font units of its em.
constexpr int kAscender = 1854;
constexpr int kDescender = 434;
constexpr int kUnitsPerEm = 2048;

int ceil_div(int a, int b) { return (a + b - 1) / b; }

}  // namespace

const std::string& FontMetrics::css_font(const Font& font) {
  const Key key = key_of(font);
  if (auto it = css_.find(key); it != css_.end()) return it->second;
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold()) css += "bold ";
  css += std::to_string(font.pixel_size()) + "px \"Forms Sans\", sans-serif";
  return css_[key] = std::move(css);
}

const FontMetrics::Vertical& FontMetrics::vertical(const Font& font) {
  const Key key = key_of(font);
  if (auto it = vertical_.find(key); it != vertical_.end()) return it->second;
  // Whole pixels rounded up, the ascent and the line each on its own, as
  // FreeType measures the face on the desktop. (The canvas reports them
  // rounded each to the nearest pixel, which loses a line at some sizes.)
  const int px = font.pixel_size();
  return vertical_[key] =
             Vertical{ceil_div(kAscender * px, kUnitsPerEm), ceil_div((kAscender + kDescender) * px, kUnitsPerEm)};
}

Size FontMetrics::text_size(const Font& font, std::string_view text) {
  const int height = line_height(font);
  if (text.empty()) return {0, height};
  auto key = std::make_pair(key_of(font), std::string(text));
  if (auto it = widths_.find(key); it != widths_.end()) return {it->second, height};
  // The faces' tables hold upright text; what they cannot measure (slanted
  // text, a character outside the faces) the canvas measures.
  std::optional<int> width;
  if (!font.italic) width = face_text_width(font.bold() ? kBoldFace : kRegularFace, font.pixel_size(), text);
  if (!width) width = forms_web_measure(css_font(font).c_str(), text.data(), static_cast<int>(text.size()));
  widths_.emplace(std::move(key), *width);
  return {*width, height};
}

}  // namespace forms::web
