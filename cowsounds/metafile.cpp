// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Metafile record walk: header checks, then records of (size in words, function, parameters).
#include "cowsounds/metafile.h"

#include <string>

#include "forms/decoders/byte_reader.h"

namespace cowsounds {
namespace {

using forms::ByteReader;
using forms::fail;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kRecordHeaderSize = 6;
constexpr std::uint16_t kEndOfFile = 0x0000;
constexpr std::uint16_t kDibBitBlt = 0x0940;
constexpr std::uint16_t kDibStretchBlt = 0x0B41;
constexpr std::uint16_t kStretchDib = 0x0F43;

// Bytes of parameters before the bitmap, after the record header; 0 for a record that draws none.
std::size_t bitmap_parameters(std::uint16_t function) {
  switch (function) {
    case kDibBitBlt:
      return 4 + 2 * 6;  // raster operation, source y/x, height, width, destination y/x
    case kDibStretchBlt:
      return 4 + 2 * 8;  // raster operation, source h/w/y/x, destination h/w/y/x
    case kStretchDib:
      return 4 + 2 + 2 * 8;  // raster operation, colour usage, source and destination
    default:
      return 0;
  }
}

}  // namespace

forms::Result<std::span<const std::uint8_t>> metafile_bitmap(std::span<const std::uint8_t> metafile) {
  ByteReader placeable(metafile);
  if (placeable.le32() == kPlaceableKey && placeable.ok())
    metafile = ByteReader(metafile, std::min(metafile.size(), kPlaceableHeaderSize)).rest();
  if (metafile.size() < 18) return fail("metafile header is cut short");
  const std::size_t header_words = ByteReader(metafile, 2).le16();
  if (header_words != 9) return fail("metafile header is " + std::to_string(header_words) + " words, not 9");
  ByteReader r(metafile, 18);
  while (!r.at_end()) {
    const std::size_t at = r.position();
    ByteReader record(metafile, at);
    const std::uint64_t size = std::uint64_t{record.le32()} * 2;
    const std::uint16_t function = record.le16();
    if (!record.ok()) return fail("metafile record at byte " + std::to_string(at) + " is cut short");
    if (size < kRecordHeaderSize)
      return fail("metafile record at byte " + std::to_string(at) + " is shorter than its header");
    const auto whole = r.take(size);
    if (!r.ok()) return fail("metafile record at byte " + std::to_string(at) + " runs past the end");
    if (function == kEndOfFile) break;
    const std::size_t parameters = bitmap_parameters(function);
    if (parameters != 0) {
      const std::size_t bitmap_at = kRecordHeaderSize + parameters;
      if (size <= bitmap_at) return fail("metafile bitmap record at byte " + std::to_string(at) + " holds no bitmap");
      return ByteReader(whole, bitmap_at).rest();
    }
  }
  return fail("metafile draws no bitmap");
}

}  // namespace cowsounds
