// Metafile record walk: header checks, then records of (size in words, function, parameters).
#include "cowsounds/metafile.h"

#include <string>

#include "forms/decoders/le_bytes.h"

namespace cowsounds {
namespace {

using forms::fail;
using forms::le16;
using forms::le32;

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
  if (metafile.size() >= 4 && le32(metafile, 0) == kPlaceableKey)
    metafile = metafile.subspan(std::min(metafile.size(), kPlaceableHeaderSize));
  if (metafile.size() < 18) return fail("metafile header is cut short");
  const std::size_t header_words = le16(metafile, 2);
  if (header_words != 9) return fail("metafile header is " + std::to_string(header_words) + " words, not 9");
  for (std::size_t at = 18; at < metafile.size();) {
    if (!forms::fits(metafile.size(), at, kRecordHeaderSize))
      return fail("metafile record at byte " + std::to_string(at) + " is cut short");
    const std::uint64_t size = std::uint64_t{le32(metafile, at)} * 2;
    const std::uint16_t function = le16(metafile, at + 4);
    if (size < kRecordHeaderSize)
      return fail("metafile record at byte " + std::to_string(at) + " is shorter than its header");
    if (!forms::fits(metafile.size(), at, size))
      return fail("metafile record at byte " + std::to_string(at) + " runs past the end");
    if (function == kEndOfFile) break;
    const std::size_t parameters = bitmap_parameters(function);
    if (parameters != 0) {
      const std::size_t bitmap_at = kRecordHeaderSize + parameters;
      if (size <= bitmap_at) return fail("metafile bitmap record at byte " + std::to_string(at) + " holds no bitmap");
      return metafile.subspan(at + bitmap_at, static_cast<std::size_t>(size) - bitmap_at);
    }
    at += static_cast<std::size_t>(size);
  }
  return fail("metafile draws no bitmap");
}

}  // namespace cowsounds
