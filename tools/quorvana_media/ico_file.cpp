// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO file writer: directory of one entry per image (planes and bit count left 0, each
// image's own header gives its depth), then the images bottom row first with
// an all-clear transparency mask.
#include "ico_file.h"

#include "common/bitmap_writer.h"
#include "common/ico_writer.h"

namespace quorvana_media {

using namespace tools_common;

Bytes icon_image(const IndexedImage& image, int bits) {
  const std::uint32_t rows = static_cast<std::uint32_t>(image.height);
  const std::uint32_t image_size = (dib_row_stride(image.width, bits) + dib_row_stride(image.width, 1)) * rows;
  Bytes b;
  put_info_header(b, image.width, image.height * 2, bits, image_size, 0);
  for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
    const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{0, 0, 0};
    put_palette_entry(b, c[0], c[1], c[2]);
  }
  put_index_rows(b, image.width, image.height, bits, image.index);
  const std::vector<bool> every_pixel_opaque(image.index.size(), true);
  put_and_mask(b, image.width, image.height, every_pixel_opaque);
  return b;
}

Bytes ico_file(const IndexedImage& small16, const IndexedImage& large256) {
  return ico_file({IconPicture{&small16, 4}, IconPicture{&large256, 8}});
}

Bytes ico_file(const std::vector<IconPicture>& pictures) {
  std::vector<IconImage> images;
  for (const IconPicture& p : pictures) {
    const std::uint32_t colours = p.bits == 4 ? 16 : 0;
    images.push_back(IconImage{p.image->width, p.image->height, colours, 0, 0, icon_image(*p.image, p.bits)});
  }
  return tools_common::ico_file(images);
}

}  // namespace quorvana_media
