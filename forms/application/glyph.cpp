// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Cutting glyph strips and applying their transparent colour.
#include "forms/application/glyph.h"

namespace forms {

namespace {

// Turns a stored picture into a button glyph: the reader decodes it, its proportions tell how many
// images lie side by side, and the first is cut out with its background made transparent. Failures
// come back as error results.
Image cut_transparent(const Image& strip, int x0, int width) {
  Image out;
  out.width = width;
  out.height = strip.height;
  out.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(strip.height));
  // The bottom-left pixel of the image names the transparent colour. Alpha is forced to opaque on
  // both sides of the comparison, so colour alone decides; matching pixels then get alpha 0.
  const std::uint32_t key = strip.at(x0, strip.height - 1) | 0xFF000000u;
  for (int y = 0; y < strip.height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = strip.at(x0 + x, y) | 0xFF000000u;
      out.pixels.push_back(p == key ? (p & 0x00FFFFFFu) : p);
    }
  return out;
}

}  // namespace

Result<ButtonGlyph> glyph_from_strip(const Image& strip, int count) {
  if (count != 1 && count != 2) return fail("a glyph strip holds 1 or 2 images, not " + std::to_string(count));
  if (strip.empty() || strip.width % count != 0)
    return fail("glyph strip of width " + std::to_string(strip.width) + " does not split into " +
                std::to_string(count) + " images");
  const int w = strip.width / count;
  ButtonGlyph g;
  g.normal = cut_transparent(strip, 0, w);
  return g;
}

Result<ButtonGlyph> read_glyph(std::span<const std::uint8_t> stored,
                               const std::function<Result<Image>(std::span<const std::uint8_t>)>& read_picture) {
  if (!read_picture) return fail("glyph: no reader for its picture");
  auto strip = read_picture(stored);
  if (!strip) return fail("glyph: " + strip.error());
  // A strip exactly twice as wide as high holds two images: 32 by 16 gives two of width 16, while
  // 16 by 16 is one.
  const int count = strip->width == 2 * strip->height ? 2 : 1;
  return glyph_from_strip(strip.value(), count);
}

}  // namespace forms
