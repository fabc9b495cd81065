// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Device-independent bitmap pieces and the BMP file writer.
#include "bitmap_writer.h"

namespace tools_common {

// Appends the parts of a device-independent bitmap to a byte buffer, each function adding at the
// end, so the order of calls is the order in the file. bmp_file joins file header, info header,
// palette and rows, and takes the sizes from the buffers it is given. put_and_mask goes through
// put_index_rows at 1 bit a pixel, where dib_row_stride rounds each row up to whole 4-byte units:
// 3 pixels of 24 bits need 9 bytes and take 12.
std::uint32_t dib_row_stride(int width, int bits) {
  return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
}

void put_info_header(Bytes& b, int width, int stored_height, int bits, std::uint32_t image_size,
                     std::uint32_t colours_used) {
  put_u32(b, kInfoHeaderSize);
  put_i32(b, width);
  put_i32(b, stored_height);
  put_u16(b, 1);  // planes
  put_u16(b, static_cast<std::uint32_t>(bits));
  put_u32(b, 0);  // no compression
  put_u32(b, image_size);
  put_i32(b, 0);  // horizontal density: not recorded
  put_i32(b, 0);  // vertical density: not recorded
  put_u32(b, colours_used);
  put_u32(b, 0);  // all colours important
}

void put_palette_entry(Bytes& b, std::uint8_t r, std::uint8_t g, std::uint8_t blue) {
  put_u8(b, blue);
  put_u8(b, g);
  put_u8(b, r);
  put_u8(b, 0);
}

void put_index_rows(Bytes& b, int width, int height, int bits, const std::vector<std::uint8_t>& index) {
  const int per_byte = 8 / bits;
  const auto value_mask = static_cast<std::uint8_t>((1u << bits) - 1);
  for (int y = height - 1; y >= 0; --y) {
    // A zeroed row of full stride supplies the padding and lets the pixels of one byte be combined
    // with |=.
    Bytes row(dib_row_stride(width, bits), 0);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t v = index[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] & value_mask;
      // At 4 bits, x = 0 gives shift 4 (high half) and x = 1 gives shift 0; at 8 bits the shift is
      // 0 for every pixel.
      const int shift = 8 - bits * (x % per_byte + 1);
      row[static_cast<std::size_t>(x / per_byte)] |= static_cast<std::uint8_t>(v << shift);
    }
    put_bytes(b, row);
  }
}

void put_and_mask(Bytes& b, int width, int height, const std::vector<bool>& opaque) {
  std::vector<std::uint8_t> see_through(opaque.size());
  // Inverted, because the mask marks the pixels that are not opaque.
  for (std::size_t i = 0; i < opaque.size(); ++i) see_through[i] = opaque[i] ? 0 : 1;
  put_index_rows(b, width, height, 1, see_through);
}

void put_bmp_file_header(Bytes& b, std::uint32_t dib_size, std::uint32_t pixel_offset) {
  put_text(b, "BM");
  put_u32(b, kBmpFileHeaderSize + dib_size);
  put_u32(b, 0);  // two reserved words
  put_u32(b, pixel_offset);
}

Bytes bmp_file(int width, int height, int bits, std::uint32_t colours_used, const Bytes& palette, const Bytes& rows) {
  // With a 16-entry palette of 64 bytes the pixels start at 14 + 40 + 64 = 118.
  const auto pixel_offset = static_cast<std::uint32_t>(kBmpFileHeaderSize + kInfoHeaderSize + palette.size());
  Bytes b;
  put_bmp_file_header(b, static_cast<std::uint32_t>(kInfoHeaderSize + palette.size() + rows.size()), pixel_offset);
  put_info_header(b, width, height, bits, static_cast<std::uint32_t>(rows.size()), colours_used);
  put_bytes(b, palette);
  put_bytes(b, rows);
  return b;
}

}  // namespace tools_common
