// Minimal PNG writer: 8-bit RGB, filter 0 on every row, zlib stream made of
// stored deflate blocks, with its own CRC-32 and Adler-32.
#include "png_file.h"

#include <array>

namespace qmedia {

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void put_u32_be(Bytes& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) put_u8(b, (v >> shift) & 0xFF);
}

void put_chunk(Bytes& png, const char* type, const Bytes& data) {
  put_u32_be(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  put_text(png, type);
  put_bytes(png, data);
  put_u32_be(png, crc32(png.data() + start, png.size() - start));
}

Bytes zlib_stored(const Bytes& raw) {
  Bytes z{0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    put_u8(z, pos + n == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00
    put_u16(z, static_cast<unsigned>(n));
    put_u16(z, static_cast<unsigned>(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  put_u32_be(z, adler32(raw));
  return z;
}

}  // namespace

Bytes png_file(const Image& image) {
  Bytes raw;
  for (int y = 0; y < image.height; ++y) {
    put_u8(raw, 0);  // filter: none
    const std::uint8_t* row = image.pixel(0, y);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(image.width) * 3);
  }
  Bytes ihdr;
  put_u32_be(ihdr, static_cast<std::uint32_t>(image.width));
  put_u32_be(ihdr, static_cast<std::uint32_t>(image.height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter set, no interlace
  Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  put_chunk(png, "IHDR", ihdr);
  put_chunk(png, "IDAT", zlib_stored(raw));
  put_chunk(png, "IEND", {});
  return png;
}

}  // namespace qmedia
