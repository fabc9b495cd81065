// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ico_file.cpp: the icon directory with an entry per image, then each image as
// a bitmap of double height: 4-bit colour rows followed by the 1-bit AND mask
// (a set bit lets the screen show through). The info header's image size
// counts the colour rows only.
#include "ico_file.h"

#include "common/bitmap_writer.h"
#include "common/ico_writer.h"
#include "dib.h"

namespace zembrilo_media {

namespace {

tools_common::IconImage icon_image_4bpp(const MaskedCanvas& icon) {
  using namespace tools_common;
  const Canvas& image = icon.image;
  const Bytes colour_rows = colour_rows_4bpp(image);
  Bytes bitmap;
  put_info_header(bitmap, image.width(), image.height() * 2, kBitsPerPixel,
                  static_cast<std::uint32_t>(colour_rows.size()), kPaletteColours);
  put_bytes(bitmap, system_palette_entries());
  put_bytes(bitmap, colour_rows);
  put_and_mask(bitmap, image.width(), image.height(), icon.opaque);
  return IconImage{image.width(), image.height(), kPaletteColours, 1, kBitsPerPixel, bitmap};
}

}  // namespace

Bytes encode_ico_4bpp(const MaskedCanvas& icon) { return tools_common::ico_file({icon_image_4bpp(icon)}); }

Bytes encode_ico_4bpp(const std::vector<MaskedCanvas>& icons) {
  std::vector<tools_common::IconImage> images;
  for (const MaskedCanvas& icon : icons) images.push_back(icon_image_4bpp(icon));
  return tools_common::ico_file(images);
}

}  // namespace zembrilo_media
