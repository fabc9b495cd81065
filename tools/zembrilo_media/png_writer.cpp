// png_writer.cpp: signature, IHDR, one IDAT holding a zlib stream of stored
// deflate blocks, and IEND; each chunk closed by its CRC-32.
#include "png_writer.h"

#include <algorithm>
#include <array>

#include "palette.h"

namespace zembrilo_media {
namespace {

std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Runs the reflected CRC polynomial over one byte, low bit first. For n = 128, seven plain
    // shifts bring c to 1, and the eighth step makes the entry 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void put_chunk(Bytes& out, const char (&type)[5], const Bytes& body) {
  put_u32be(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t type_start = out.size();
  put_text(out, std::string_view(type, 4));
  out.insert(out.end(), body.begin(), body.end());
  // The checksum covers the type and body but not the length, hence type_start is taken after the
  // length is written.
  put_u32be(out, crc32(out.data() + type_start, out.size() - type_start));
}

// Each row: filter type 0 (none), then red, green, blue, alpha per pixel.
Bytes raw_scanlines(const MaskedCanvas& picture) {
  Bytes raw;
  for (int y = 0; y < picture.image.height(); ++y) {
    put_u8(raw, 0);
    for (int x = 0; x < picture.image.width(); ++x) {
      const bool shown = picture.is_opaque(x, y);
      // The mask keeps the index within the 16 palette entries.
      const Rgb c = shown ? kSystemPalette[picture.image.at(x, y) & 0x0F] : Rgb{0, 0, 0};
      put_u8(raw, c.r);
      put_u8(raw, c.g);
      put_u8(raw, c.b);
      put_u8(raw, shown ? 0xFF : 0x00);
    }
  }
  return raw;
}

Bytes zlib_stored(const Bytes& raw) {
  constexpr std::size_t kMaxStoredBlock = 65535;
  Bytes out;
  put_u8(out, 0x78);  // deflate, 32 KiB window
  put_u8(out, 0x01);  // no dictionary, fastest; (0x78 * 256 + 0x01) % 31 == 0
  std::size_t pos = 0;
  // The body runs once even for empty input, because the stream needs a final block. A 512 x 512
  // picture gives 1049088 raw bytes: 16 full blocks and a last one of 528.
  do {
    const std::size_t len = std::min(kMaxStoredBlock, raw.size() - pos);
    const bool last = pos + len == raw.size();
    put_u8(out, last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    put_u16le(out, static_cast<std::uint32_t>(len));
    // The length's complement, which a reader checks against it: 528 (0x0210) gives 0xFDEF.
    put_u16le(out, static_cast<std::uint32_t>(~len & 0xFFFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  // Taken over the raw bytes, not the block headers, and stored big-endian unlike the block
  // lengths.
  put_u32be(out, adler32(raw));
  return out;
}

Bytes header_body(const Canvas& image) {
  Bytes body;
  put_u32be(body, static_cast<std::uint32_t>(image.width()));
  put_u32be(body, static_cast<std::uint32_t>(image.height()));
  put_u8(body, 8);  // bits per channel
  put_u8(body, 6);  // truecolour with alpha
  put_u8(body, 0);  // deflate
  put_u8(body, 0);  // adaptive filtering
  put_u8(body, 0);  // not interlaced
  return body;
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = make_crc_table();
  // Inverting on entry and exit lets an earlier result be passed as crc to continue over further
  // data.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32(const Bytes& data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half. The single
    // byte 0x61 gives 0x00620062.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

Bytes encode_png_rgba(const MaskedCanvas& picture) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // IHDR must come first and IEND last.
  put_chunk(out, "IHDR", header_body(picture.image));
  put_chunk(out, "IDAT", zlib_stored(raw_scanlines(picture)));
  put_chunk(out, "IEND", {});
  return out;
}

}  // namespace zembrilo_media
