// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// 24-bit uncompressed BMP files, bottom row first, rows padded to 4 bytes.
#include "bmp_file.h"

#include "common/bitmap_writer.h"

namespace quorvana_media {

Bytes bmp_file(const Image& image) {
  using namespace tools_common;
  const std::uint32_t stride = dib_row_stride(image.width, 24);
  Bytes rows;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      put_u8(rows, p[2]);
      put_u8(rows, p[1]);
      put_u8(rows, p[0]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < stride; ++pad) put_u8(rows, 0);
  }
  return tools_common::bmp_file(image.width, image.height, 24, 0, {}, rows);
}

}  // namespace quorvana_media
