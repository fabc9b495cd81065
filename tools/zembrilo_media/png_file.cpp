// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// png_file.cpp: turns the palette picture into red, green, blue and alpha
// per pixel (see-through pixels black and fully transparent) for the PNG writer.
#include "png_file.h"

#include "common/png_writer.h"
#include "palette.h"

namespace zembrilo_media {

Bytes encode_png_rgba(const MaskedCanvas& picture) {
  using namespace tools_common;
  Bytes rgba;
  for (int y = 0; y < picture.image.height(); ++y) {
    for (int x = 0; x < picture.image.width(); ++x) {
      const bool shown = picture.is_opaque(x, y);
      const Rgb c = shown ? kSystemPalette[picture.image.at(x, y) & 0x0F] : Rgb{0, 0, 0};
      put_u8(rgba, c.r);
      put_u8(rgba, c.g);
      put_u8(rgba, c.b);
      put_u8(rgba, shown ? 0xFF : 0x00);
    }
  }
  return png_file(static_cast<std::uint32_t>(picture.image.width()), static_cast<std::uint32_t>(picture.image.height()),
                  PngColour::kRgba, rgba);
}

}  // namespace zembrilo_media
