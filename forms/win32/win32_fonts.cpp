// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Font creation and text measurement through GDI.
#include "forms/win32/win32_fonts.h"

#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

// The 96-dpi resource of each classic bitmap face ("MS Sans Serif", "MS
// Serif", "Courier", "Small Fonts"), by file name: the system looks for it in
// its fonts folder.
constexpr const wchar_t* kLayoutDensityFonts[] = {L"sserife.fon", L"serife.fon", L"coure.fon", L"smalle.fon"};

}  // namespace

// A file that cannot be loaded is passed over, since the result is not checked. FontCache never
// measures a font again once its metrics are stored, so this belongs before the first measurement.
void add_layout_density_fonts() {
  for (const wchar_t* file : kLayoutDensityFonts) AddFontResourceExW(file, FR_PRIVATE, nullptr);
}

FontCache::~FontCache() {
  // The DC goes before the fonts, so no font is deleted while a DC could still hold it.
  if (dc_ != nullptr) DeleteDC(dc_);
  for (auto& [key, font] : fonts_)
    if (font != nullptr) DeleteObject(font);
}

FontCache::Key FontCache::key_of(const Font& font) {
  return {std::string(font.face), font.height, font.weight, font.italic, font.underline, font.strike_out};
}

HDC FontCache::measuring_dc() {
  // One memory DC serves all measurements; if creating it fails, the next call tries again.
  if (dc_ == nullptr) dc_ = CreateCompatibleDC(nullptr);
  return dc_;
}

HFONT FontCache::get(const Font& font) {
  const Key key = key_of(font);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::wstring face = widen(font.face);
  HFONT f =
      CreateFontW(font.height, 0, 0, 0, font.weight, font.italic, font.underline, font.strike_out, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  // The cache owns the handle, so callers must not delete it. A null result is stored as well and
  // is not retried.
  return fonts_[key] = f;
}

const TEXTMETRICW& FontCache::metrics(const Font& font) {
  const Key key = key_of(font);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  // Without a font or DC the zeroed metrics are cached, and line_height() and ascent() then return
  // 0 for this font.
  TEXTMETRICW tm{};
  HDC dc = measuring_dc();
  if (HFONT f = get(font); f != nullptr && dc != nullptr) {
    HGDIOBJ old = SelectObject(dc, f);
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
  }
  return metrics_[key] = tm;
}

Size FontCache::text_size(const Font& font, std::string_view text) {
  const int height = line_height(font);
  // Empty text still has the height of a line, so an empty line keeps its place in a layout.
  if (text.empty()) return {0, height};
  HDC dc = measuring_dc();
  HFONT f = get(font);
  if (dc == nullptr || f == nullptr) return {};
  const std::wstring wide = widen(text);
  SIZE extent{};
  HGDIOBJ old = SelectObject(dc, f);
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  SelectObject(dc, old);
  // The width comes from the text, the height from the font's metrics, so each string in one font
  // has the same height.
  return {extent.cx, height};
}

int FontCache::line_height(const Font& font) { return metrics(font).tmHeight; }

int FontCache::ascent(const Font& font) { return metrics(font).tmAscent; }

}  // namespace forms::win32
