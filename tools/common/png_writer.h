// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Minimal PNG writer for the media generators: 8-bit RGB or RGBA, filter 0 on
// every row, one IDAT holding a zlib stream of stored (uncompressed) deflate
// blocks, with its own CRC-32 and Adler-32.
#pragma once
#include <cstddef>
#include <cstdint>

#include "byte_buffer.h"

namespace tools_common {

// The IHDR colour type; the pixel data holds 3 or 4 bytes a pixel to match.
enum class PngColour : std::uint8_t { kRgb = 2, kRgba = 6 };

// pixels: rows top first, red, green, blue (and alpha) per pixel, no padding.
// Throws std::length_error if pixels is not width * height pixels long.
Bytes png_file(std::uint32_t width, std::uint32_t height, PngColour colour, const Bytes& pixels);

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const Bytes& data);

}  // namespace tools_common
