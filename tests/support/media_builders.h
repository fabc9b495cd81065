// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Byte-level builders for the media readers' tests and fuzz seeds: bitmaps,
// icons, WAVE files, picture blocks, compound files and object data blocks.
// Each writes the standard layout directly, so a test can also spoil one
// field; the headers, the ICO directory and the byte appenders are the build
// tools' own writers (tools/common).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/bitmap_writer.h"
#include "common/byte_buffer.h"
#include "common/ico_writer.h"
#include "forms/image.h"

namespace media_builders {

using tools_common::Bytes;
using tools_common::put_bytes;
using tools_common::put_text;

// The shared appenders under the short names the tests spell fields with.
inline void put16(Bytes& b, std::uint32_t v) { tools_common::put_u16(b, v); }
inline void put32(Bytes& b, std::uint32_t v) { tools_common::put_u32(b, v); }
inline std::uint32_t peek32(const Bytes& b, std::size_t at) { return tools_common::get_u32(b, at); }
inline void poke32(Bytes& b, std::size_t at, std::uint32_t v) { tools_common::poke_u32(b, at, v); }

// --- bitmaps

struct DibSpec {
  int bits = 24;                         // 1, 4, 8 or 24
  bool top_down = false;                 // negative height field
  std::vector<std::uint32_t> palette{};  // 0xRRGGBB entries; written for bits <= 8
  std::uint32_t colours_used = 0;        // the header field as written
  bool icon = false;                     // doubled height and an AND mask
  std::vector<bool> transparent{};       // icon mask, top row first; empty = all clear
};

inline int palette_index(const std::vector<std::uint32_t>& palette, std::uint32_t pixel) {
  const auto it = std::find(palette.begin(), palette.end(), pixel & 0xFFFFFF);
  return it == palette.end() ? 0 : static_cast<int>(it - palette.begin());
}

inline Bytes pack_row(const forms::Image& image, int y, const DibSpec& shape) {
  const std::size_t stride = static_cast<std::size_t>((image.width * shape.bits + 31) / 32 * 4);
  Bytes row(stride, 0);
  for (int x = 0; x < image.width; ++x) {
    const std::uint32_t p = image.at(x, y);
    if (shape.bits == 24) {
      row[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(p);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
      continue;
    }
    const int index = palette_index(shape.palette, p);
    const int per_byte = 8 / shape.bits;
    const int shift = 8 - shape.bits * (x % per_byte + 1);
    row[static_cast<std::size_t>(x / per_byte)] |= static_cast<std::uint8_t>(index << shift);
  }
  return row;
}

inline Bytes mask_row(const forms::Image& image, int y, const DibSpec& shape) {
  Bytes row(static_cast<std::size_t>((image.width + 31) / 32 * 4), 0);
  for (int x = 0; x < image.width; ++x) {
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
    if (i < shape.transparent.size() && shape.transparent[i])
      row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  return row;
}

// A packed DIB (40-byte header, palette, rows) of `image`.
inline Bytes make_dib(const forms::Image& image, const DibSpec& shape) {
  Bytes b;
  const int height = shape.icon ? image.height * 2 : image.height;
  tools_common::put_info_header(b, image.width, shape.top_down ? -height : height, shape.bits, 0, shape.colours_used);
  if (shape.bits <= 8) {
    for (std::uint32_t c : shape.palette)
      tools_common::put_palette_entry(b, static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                      static_cast<std::uint8_t>(c));
  }
  for (int r = 0; r < image.height; ++r)
    put_bytes(b, pack_row(image, shape.top_down ? r : image.height - 1 - r, shape));
  if (shape.icon) {
    for (int r = 0; r < image.height; ++r) put_bytes(b, mask_row(image, image.height - 1 - r, shape));
  }
  return b;
}

// A BMP file: 14-byte header with the pixel offset right after header and palette.
inline Bytes make_bmp(const forms::Image& image, const DibSpec& shape) {
  const Bytes dib = make_dib(image, shape);
  const std::size_t palette = shape.bits <= 8 ? shape.palette.size() * 4 : 0;
  Bytes b;
  tools_common::put_bmp_file_header(
      b, static_cast<std::uint32_t>(dib.size()),
      static_cast<std::uint32_t>(tools_common::kBmpFileHeaderSize + tools_common::kInfoHeaderSize + palette));
  put_bytes(b, dib);
  return b;
}

// An image whose every pixel differs: red from x, green from y, blue from both.
inline forms::Image gradient(int width, int height) {
  forms::Image image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.push_back(forms::argb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                         static_cast<std::uint8_t>(x * 3 + y * 5 + 1)));
    }
  }
  return image;
}

// The 16 standard system colours in palette order.
inline std::vector<std::uint32_t> system_palette() {
  return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
          0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

struct IcoEntry {
  Bytes image;  // a DIB made with DibSpec::icon
  int size = 32;
};

// An ICO file whose directory leaves planes and bit count at 0, as the window icon's does.
inline Bytes make_ico(const std::vector<IcoEntry>& entries) {
  std::vector<tools_common::IconImage> images;
  for (const IcoEntry& e : entries) images.push_back({.width = e.size, .height = e.size, .data = e.image});
  return tools_common::ico_file(images);
}

inline Bytes picture_block(const Bytes& file) {
  Bytes b = {0x6C, 0x74, 0x00, 0x00};
  put32(b, static_cast<std::uint32_t>(file.size()));
  put_bytes(b, file);
  return b;
}

// --- sound

struct WaveSpec {
  int bits = 8;
  int channels = 1;
  int rate = 8000;
  bool fact = true;
  Bytes samples{};
};

// A RIFF WAVE file: "fmt ", optional "fact", "data" (with its pad byte when odd).
inline Bytes make_wave(const WaveSpec& s) {
  const int align = s.channels * s.bits / 8;
  Bytes body;
  put_text(body, "WAVE");
  put_text(body, "fmt ");
  put32(body, 16);
  put16(body, 1);
  put16(body, static_cast<std::uint32_t>(s.channels));
  put32(body, static_cast<std::uint32_t>(s.rate));
  put32(body, static_cast<std::uint32_t>(s.rate * align));
  put16(body, static_cast<std::uint32_t>(align));
  put16(body, static_cast<std::uint32_t>(s.bits));
  if (s.fact) {
    put_text(body, "fact");
    put32(body, 4);
    put32(body, static_cast<std::uint32_t>(s.samples.size() / static_cast<std::size_t>(align)));
  }
  put_text(body, "data");
  put32(body, static_cast<std::uint32_t>(s.samples.size()));
  put_bytes(body, s.samples);
  if (s.samples.size() % 2 == 1) body.push_back(0);
  Bytes b;
  put_text(b, "RIFF");
  put32(b, static_cast<std::uint32_t>(body.size()));
  put_bytes(b, body);
  return b;
}

}  // namespace media_builders
