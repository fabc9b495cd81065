// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Device-independent bitmap pieces shared by the BMP and ICO writers: the
// 40-byte info header, palette entries, palette-index and mask rows (stored
// bottom row first, each padded to 4 bytes), and the BMP file around them.
#pragma once
#include <cstdint>
#include <vector>

#include "byte_buffer.h"

namespace tools_common {

inline constexpr std::uint32_t kInfoHeaderSize = 40;

// Bytes in one stored row of `bits`-per-pixel pixels, padded to 4 bytes.
std::uint32_t dib_row_stride(int width, int bits);

// BITMAPINFOHEADER, no compression, resolution not recorded. stored_height is
// positive (rows run bottom-up) and twice the picture's height in an icon.
void put_info_header(Bytes& b, int width, int stored_height, int bits, std::uint32_t image_size,
                     std::uint32_t colours_used);
// One palette entry: blue, green, red, reserved 0.
void put_palette_entry(Bytes& b, std::uint8_t r, std::uint8_t g, std::uint8_t blue);
// Rows of palette indices (bits 1, 4 or 8; the leftmost pixel in the high bits).
// index: one per pixel, top row first; each is cut to `bits` bits.
void put_index_rows(Bytes& b, int width, int height, int bits, const std::vector<std::uint8_t>& index);
// An icon's 1-bit AND mask: a set bit where the pixel is not opaque (opaque: one per pixel, top row first).
void put_and_mask(Bytes& b, int width, int height, const std::vector<bool>& opaque);

inline constexpr std::uint32_t kBmpFileHeaderSize = 14;

// The 14-byte BMP file header before a packed DIB of dib_size bytes whose
// pixels start pixel_offset bytes into the file.
void put_bmp_file_header(Bytes& b, std::uint32_t dib_size, std::uint32_t pixel_offset);

// Complete BMP file: 14-byte file header, info header, palette (already laid
// out as entries, may be empty), then the stored rows.
Bytes bmp_file(int width, int height, int bits, std::uint32_t colours_used, const Bytes& palette, const Bytes& rows);

}  // namespace tools_common
