// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Windows bitmap decoding: header checks, palette, row unpacking and the icon mask.
#include "forms/decoders/dib.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/decoders/byte_reader.h"

namespace forms {
namespace {

// Turns stored bitmap bytes into an Image in three steps: read_header checks the fields,
// read_palette loads the colours, unpack writes the pixels. Both decoders at the end run these
// steps in that order, because each step relies on sizes the one before has checked. They differ
// in where the pixels start: a BMP file states the offset, a packed DIB has them right behind the
// palette. The first failure stops the work and its message goes back to the caller.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Bounds width and height alike, so the row sizes and pixel counts worked out from them stay far
// below 64-bit overflow.
constexpr std::int64_t kMaxSide = 1 << 15;

// Once read_header has returned it, width and rows are at least 1, bits is 1, 4, 8 or 24, and
// header_size lies between 40 and the size of the data.
struct DibHeader {
  std::uint32_t header_size = 0;
  std::int64_t width = 0;
  std::int64_t rows = 0;  // rows of colour pixels (half the height field for an icon)
  bool top_down = false;
  int bits = 0;
  std::uint32_t colours_used = 0;
};

std::string num(std::int64_t value) { return std::to_string(value); }

Result<DibHeader> read_header(std::span<const std::uint8_t> dib, DibKind kind) {
  if (dib.size() < kInfoHeaderSize) return fail("bitmap header is cut short: " + num(dib.size()) + " of 40 bytes");
  // The size check above covers the 36 bytes read below, so the reader needs no ok() test here.
  // The fields must be read in their stored order.
  ByteReader r(dib);
  DibHeader h;
  h.header_size = r.le32();
  if (h.header_size < kInfoHeaderSize) return fail("bitmap header size " + num(h.header_size) + " is below 40");
  // A header longer than 40 bytes is accepted; its extra fields are skipped because the palette is
  // read from header_size onwards.
  if (h.header_size > dib.size()) return fail("bitmap header size " + num(h.header_size) + " runs past the end");
  h.width = r.le32s();
  // Held in 64 bits so that llabs can negate even the lowest 32-bit value.
  const std::int64_t height = r.le32s();
  const auto planes = r.le16();
  h.bits = r.le16();
  const auto compression = r.le32();
  r.skip(12);  // image size, horizontal and vertical resolution
  h.colours_used = r.le32();
  if (h.width <= 0 || h.width > kMaxSide) return fail("bitmap width " + num(h.width) + " is out of range");
  if (height == 0 || std::llabs(height) > kMaxSide) return fail("bitmap height " + num(height) + " is out of range");
  if (planes != 1) return fail("bitmap has " + num(planes) + " planes, not 1");
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24) {
    return fail("bitmap depth of " + num(h.bits) + " bits per pixel is not supported");
  }
  if (compression != 0) return fail("bitmap compression " + num(compression) + " is not supported");
  // The limit is 2, 16 or 256 colours. A 24-bit image may state any count here; read_palette then
  // fails if that many entries are not stored.
  if (h.bits <= 8 && h.colours_used > (1u << h.bits)) {
    return fail("palette of " + num(h.colours_used) + " colours is too big for " + num(h.bits) + " bits");
  }
  h.top_down = height < 0;
  h.rows = std::llabs(height);
  // A height field of 64 means 32 colour rows followed by 32 mask rows. A negative height is
  // refused, which lets unpack treat the mask as bottom-up.
  if (kind == DibKind::icon) {
    if (h.top_down || h.rows < 2) return fail("icon image height field " + num(height) + " is not a doubled height");
    h.rows /= 2;
  }
  return h;
}

// Palette entries the file stores: the colours-used count, or the full table for its depth.
std::uint32_t palette_entries(const DibHeader& h) {
  // A count of 0 means a full table at low depths, 16 entries for 4 bits, but no table at 24 bits.
  if (h.colours_used != 0 || h.bits > 8) return h.colours_used;
  return 1u << h.bits;
}

Result<std::vector<std::uint32_t>> read_palette(std::span<const std::uint8_t> bytes, std::size_t at,
                                                std::uint32_t entries) {
  ByteReader r(bytes, at);
  const auto table = r.take(std::uint64_t{entries} * 4);
  // Checked before the vector is sized, so a huge count fails without allocating. A start past the
  // end fails here too.
  if (!r.ok()) return fail("palette of " + num(entries) + " colours is cut short");
  std::vector<std::uint32_t> palette(entries);
  for (std::uint32_t i = 0; i < entries; ++i) {
    const auto quad = table.subspan(std::size_t{i} * 4, 4);
    // Entries are stored blue, green, red; the fourth byte is ignored.
    palette[i] = argb(quad[2], quad[1], quad[0]);
  }
  return palette;
}

// Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits fill 15 bytes and take 16.
std::size_t stride_of(std::int64_t width, int bits) { return static_cast<std::size_t>(((width * bits + 31) / 32) * 4); }

// The leftmost pixel sits in the highest bits: at 4 bits, byte 0x3A gives 3 and then 10. Nothing
// is bounds-checked, so the row must reach x.
std::uint32_t index_at(const std::uint8_t* row, std::int64_t x, int bits) {
  if (bits == 8) return row[x];
  if (bits == 4) return (row[x / 2] >> ((x % 2 == 0) ? 4 : 0)) & 0x0F;
  return (row[x / 8] >> (7 - x % 8)) & 0x01;
}

Result<Image> unpack(const DibHeader& h, const std::vector<std::uint32_t>& palette,
                     std::span<const std::uint8_t> pixels, DibKind kind) {
  const std::size_t stride = stride_of(h.width, h.bits);
  const std::size_t mask_stride = stride_of(h.width, 1);
  const auto rows = static_cast<std::size_t>(h.rows);
  std::uint64_t needed = std::uint64_t{stride} * rows;
  if (kind == DibKind::icon) needed += std::uint64_t{mask_stride} * rows;
  ByteReader in(pixels);
  const auto colour_rows = in.take(std::uint64_t{stride} * rows);
  const auto mask_rows = kind == DibKind::icon ? in.take(std::uint64_t{mask_stride} * rows) : pixels.first(0);
  // A failed take makes the next one fail too, so one test covers colours and mask. It comes
  // before the image is sized, and the raw row pointers below depend on it.
  if (!in.ok()) {
    return fail("pixel data is cut short: " + num(static_cast<std::int64_t>(pixels.size())) + " of " +
                num(static_cast<std::int64_t>(needed)) + " bytes");
  }
  Image image;
  image.width = static_cast<int>(h.width);
  image.height = static_cast<int>(h.rows);
  image.pixels.resize(static_cast<std::size_t>(h.width) * rows);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint8_t* row = colour_rows.data() + r * stride;
    // Bottom-up data stores the last image row first: with 3 rows, stored row 0 lands in row 2.
    const std::size_t y = h.top_down ? r : rows - 1 - r;
    std::uint32_t* out = image.pixels.data() + y * static_cast<std::size_t>(h.width);
    if (h.bits == 24) {
      for (std::int64_t x = 0; x < h.width; ++x) out[x] = argb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
      continue;
    }
    for (std::int64_t x = 0; x < h.width; ++x) {
      const std::uint32_t index = index_at(row, x, h.bits);
      // A palette may be shorter than its depth allows: with 10 colours at 4 bits, a pixel of 12
      // ends the decoding.
      if (index >= palette.size()) {
        return fail("pixel uses colour " + num(index) + " of a " + num(static_cast<std::int64_t>(palette.size())) +
                    "-colour palette");
      }
      out[x] = palette[index];
    }
  }
  if (kind != DibKind::icon) return image;
  const std::uint8_t* mask = mask_rows.data();
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint8_t* row = mask + r * mask_stride;
    std::uint32_t* out = image.pixels.data() + (rows - 1 - r) * static_cast<std::size_t>(h.width);
    for (std::int64_t x = 0; x < h.width; ++x) {
      // Clears only the alpha byte; the colour bits stay.
      if (index_at(row, x, 1) != 0) out[x] &= 0x00FFFFFFu;
    }
  }
  return image;
}

}  // namespace

Result<Image> decode_bmp(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize) return fail("BMP file header is cut short");
  if (file[0] != 'B' || file[1] != 'M') return fail("not a BMP file: it does not start with \"BM\"");
  const std::uint32_t pixel_offset = ByteReader(file, 10).le32();
  // Header and palette offsets count from here, while pixel_offset counts from the start of the
  // file.
  const auto dib = file.subspan(kFileHeaderSize);
  auto header = read_header(dib, DibKind::bitmap);
  if (!header) return fail(header.error());
  // An offset equal to the file size passes, and unpack then reports the pixel data as cut short.
  if (pixel_offset < kFileHeaderSize + header->header_size || pixel_offset > file.size()) {
    return fail("BMP pixel offset " + num(pixel_offset) + " lies outside the file");
  }
  auto palette = read_palette(dib, header->header_size, palette_entries(*header));
  if (!palette) return fail(palette.error());
  return unpack(*header, *palette, ByteReader(file, pixel_offset).rest(), DibKind::bitmap);
}

Result<Image> decode_dib(std::span<const std::uint8_t> dib, DibKind kind) {
  auto header = read_header(dib, kind);
  if (!header) return fail(header.error());
  const std::uint32_t entries = palette_entries(*header);
  auto palette = read_palette(dib, header->header_size, entries);
  if (!palette) return fail(palette.error());
  // The palette was read in full, so this cannot lie past the end. A 40-byte header with 256
  // colours puts the pixels at 1064.
  const std::size_t pixels_at = header->header_size + std::size_t{entries} * 4;
  return unpack(*header, *palette, ByteReader(dib, pixels_at).rest(), kind);
}

}  // namespace forms
