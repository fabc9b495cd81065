// Measuring text with the canvas.
#include "forms/web/web_fonts.h"

// The page side, in web_fonts.js.
extern "C" {
void forms_web_measure(const char* css_font, const char* text, int length, int* out);
}

namespace forms::web {

namespace {

int ceil_64(int v) { return (v + 63) / 64; }

}  // namespace

const std::string& FontMetrics::css_font(const Font& font) {
  const Key key = key_of(font);
  if (auto it = css_.find(key); it != css_.end()) return it->second;
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold()) css += "bold ";
  css += std::to_string(font.pixel_size()) + "px \"Liberation Sans\", sans-serif";
  return css_[key] = std::move(css);
}

const FontMetrics::Vertical& FontMetrics::vertical(const Font& font) {
  const Key key = key_of(font);
  if (auto it = vertical_.find(key); it != vertical_.end()) return it->second;
  int m[3] = {};
  forms_web_measure(css_font(font).c_str(), "0", 1, m);
  // Whole pixels rounded up, the ascent and the line each on its own, as
  // FreeType-based text measures on the desktop.
  return vertical_[key] = Vertical{ceil_64(m[1]), ceil_64(m[1] + m[2])};
}

Size FontMetrics::text_size(const Font& font, std::string_view text) {
  const int height = line_height(font);
  if (text.empty()) return {0, height};
  auto key = std::make_pair(key_of(font), std::string(text));
  if (auto it = widths_.find(key); it != widths_.end()) return {it->second, height};
  int m[3] = {};
  forms_web_measure(css_font(font).c_str(), text.data(), static_cast<int>(text.size()), m);
  const int width = m[0];
  widths_.emplace(std::move(key), width);
  return {width, height};
}

}  // namespace forms::web
