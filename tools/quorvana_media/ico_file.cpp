// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO file writer: directory of two entries (planes and bit count left 0, each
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
  return tools_common::ico_file({IconImage{small16.width, small16.height, 16, 0, 0, icon_image(small16, 4)},
                                 IconImage{large256.width, large256.height, 0, 0, 0, icon_image(large256, 8)}});
}

}  // namespace quorvana_media
