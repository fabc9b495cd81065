// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// PNG file: signature, IHDR, one IDAT of stored deflate blocks, IEND; each
// chunk closed by its CRC-32.
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tools_common {
namespace {

// Writes a PNG without compressing anything. png_file checks the pixel count, puts a filter byte
// before each row, wraps the result in a zlib stream of stored blocks and frames the pieces with
// put_chunk. Two checksums are involved: crc32 closes each chunk, using the table built here one
// byte value at a time, and adler32 closes the zlib stream inside IDAT.
std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void put_chunk(Bytes& png, std::string_view type, const Bytes& body) {
  put_u32be(png, static_cast<std::uint32_t>(body.size()));
  const std::size_t type_start = png.size();
  put_text(png, type);
  put_bytes(png, body);
  // The CRC covers the type and the body but not the length, hence the start taken after the
  // length is written.
  put_u32be(png, crc32(png.data() + type_start, png.size() - type_start));
}

Bytes zlib_stored(const Bytes& raw) {
  constexpr std::size_t kMaxStoredBlock = 65535;
  Bytes z{0x78, 0x01};  // deflate, 32 KiB window, no dictionary; (0x78 * 256 + 0x01) % 31 == 0
  std::size_t pos = 0;
  // A do-while, so that empty input still yields one final block of length 0. 70000 bytes make a
  // block of 65535 and a final one of 4465.
  do {
    const std::size_t len = std::min(kMaxStoredBlock, raw.size() - pos);
    put_u8(z, pos + len == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    put_u16(z, static_cast<std::uint32_t>(len));
    // A stored block repeats its length as a one's complement.
    put_u16(z, static_cast<std::uint32_t>(~len & 0xFFFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  // Taken over the raw bytes, not over the block headers.
  put_u32be(z, adler32(raw));
  return z;
}

// Each row gets filter type 0 (none) in front of its pixels.
Bytes filtered_rows(std::uint32_t height, std::size_t row_bytes, const Bytes& pixels) {
  Bytes raw;
  raw.reserve(height * (row_bytes + 1));
  for (std::uint32_t y = 0; y < height; ++y) {
    put_u8(raw, 0);
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y * row_bytes);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
  }
  return raw;
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = make_crc_table();
  // Inverted on entry and on return, so a returned value can be passed back as crc to continue
  // over more data.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32(const Bytes& data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Reducing at each step keeps both sums below 65521, so b fits the upper 16 bits. The single
    // byte 97 gives a = 98, b = 98 and the result 0x00620062.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

Bytes png_file(std::uint32_t width, std::uint32_t height, PngColour colour, const Bytes& pixels) {
  const std::size_t row_bytes = std::size_t{width} * (colour == PngColour::kRgba ? 4 : 3);
  // filtered_rows takes row_bytes for each row without checking, so the size has to match exactly
  // here.
  if (pixels.size() != row_bytes * height) {
    throw std::length_error("png_file: " + std::to_string(pixels.size()) + " bytes of pixels, expected " +
                            std::to_string(row_bytes * height));
  }
  Bytes ihdr;
  put_u32be(ihdr, width);
  put_u32be(ihdr, height);
  put_u8(ihdr, 8);  // bits per channel
  put_u8(ihdr, static_cast<std::uint32_t>(colour));
  put_u8(ihdr, 0);  // deflate
  put_u8(ihdr, 0);  // adaptive filtering
  put_u8(ihdr, 0);  // not interlaced
  Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  put_chunk(png, "IHDR", ihdr);
  put_chunk(png, "IDAT", zlib_stored(filtered_rows(height, row_bytes, pixels)));
  put_chunk(png, "IEND", {});
  return png;
}

}  // namespace tools_common
