// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Text widths from the faces' tables.
#include "forms/web/web_text_width.h"

#include <algorithm>

namespace forms::web {

namespace {

// Decodes the code point at `at`, moving past it; nothing when the bytes there
// are not UTF-8.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& at) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail
  // the comparisons below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    length = 1;
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // is never read past it.
  if (at + length > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  return code;
}

// units × pixel_size ÷ units_per_em to the nearest whole pixel, halves
// rounded up (as the page rounds a measured width).
int to_pixels(int units, int pixel_size, int units_per_em) {
  const long long twice = 2LL * units * pixel_size + units_per_em;
  const long long den = 2LL * units_per_em;
  const long long q = twice / den;
  // Division truncates toward zero, so a negative remainder needs one step down to make a floor.
  // Kerning of -152 units at 16 pixels and 2048 per em gives -2816 / 4096, which truncates to 0
  // and becomes -1.
  return static_cast<int>(twice % den < 0 ? q - 1 : q);
}

std::optional<int> advance_of(const FaceMetrics& face, char32_t code) {
  // The binary search needs the advances sorted by ascending code.
  const auto it = std::lower_bound(face.advances.begin(), face.advances.end(), code,
                                   [](const FaceAdvance& a, char32_t c) { return a.code < c; });
  if (it == face.advances.end() || it->code != code) return std::nullopt;
  return it->advance;
}

int kerning_of(const FaceMetrics& face, char32_t left, char32_t right) {
  // Pairs must be sorted by left, then right; a pair not in the table kerns by 0.
  const auto before = [](const FaceKern& k, std::pair<char32_t, char32_t> p) {
    return k.left < p.first || (k.left == p.first && k.right < p.second);
  };
  const auto it = std::lower_bound(face.kerns.begin(), face.kerns.end(), std::pair{left, right}, before);
  return it != face.kerns.end() && it->left == left && it->right == right ? it->adjustment : 0;
}

}  // namespace

// One undecodable or unlisted character voids the whole width, and FontMetrics::text_size then
// asks the canvas.
std::optional<int> face_text_width(const FaceMetrics& face, int pixel_size, std::string_view text) {
  int width = 0;
  std::optional<char32_t> previous;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> code = next_code_point(text, at);
    if (!code) return std::nullopt;
    const std::optional<int> advance = advance_of(face, *code);
    if (!advance) return std::nullopt;
    // Each advance is rounded before adding: three of 7.23 pixels make 21, not 22.
    width += to_pixels(*advance, pixel_size, face.units_per_em);
    if (previous) width += to_pixels(kerning_of(face, *previous, *code), pixel_size, face.units_per_em);
    previous = code;
  }
  return width;
}

}  // namespace forms::web
