// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Object stream parsing: length-prefixed strings and fixed headers, each length checked.
#include "cowsounds/ole_streams.h"

#include "forms/decoders/byte_reader.h"

namespace cowsounds {
namespace {

using forms::ByteReader;
using forms::fail;

// Parses three streams of an embedded object: the program identifier from CompObj, the counted
// bytes of Ole10Native, and the metafile inside a presentation stream. Each parser moves a
// ByteReader forward through its fields and gives an error where a length overruns the stream. The
// identifier is returned as an owned string, while the native data and the metafile are views that
// last only as long as the caller's stream bytes.
constexpr std::size_t kCompObjHeaderSize = 28;
// This value or the next, found where a string length could stand, means that a four-byte format
// id follows instead of a name.
constexpr std::uint32_t kFormatIdMarker = 0xFFFFFFFF;
constexpr std::uint32_t kMacFormatIdMarker = 0xFFFFFFFE;
constexpr std::uint32_t kMetafilePicture = 3;
// The sum of 16 skipped bytes and three 32-bit fields: width, height and data size.
constexpr std::size_t kPresentationFields = 28;  // after the target device, up to the data

// A 32-bit length then that many bytes, the last a terminating zero.
forms::Result<std::string> length_prefixed(ByteReader& r, const char* what) {
  const std::uint32_t length = r.le32();
  if (!r.ok()) return fail(std::string(what) + " length is cut short");
  const auto bytes = r.take(length);
  if (!r.ok()) return fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end");
  std::string text(bytes.begin(), bytes.end());
  // Drops one terminator at most: length 9 with SoundRec and a zero gives the eight letters. Text
  // without a terminator is kept whole, and length 0 gives an empty string.
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

forms::Result<std::string> compobj_program_id(std::span<const std::uint8_t> stream) {
  if (stream.size() < kCompObjHeaderSize) return fail("CompObj header is cut short");
  ByteReader r(stream, kCompObjHeaderSize);
  auto user_type = length_prefixed(r, "CompObj user type");
  if (!user_type) return fail(user_type.error());
  // Peeks through a second reader so that r stays put: if this is no marker, the same four bytes
  // are the length that length_prefixed must read again. A short peek fails only the temporary
  // reader, hence the has(4) test before marker is used.
  const std::uint32_t marker = ByteReader(stream, r.position()).le32();
  if (!r.has(4)) return fail("CompObj clipboard format is cut short");
  if (marker == kFormatIdMarker || marker == kMacFormatIdMarker) {
    // Four bytes of marker, not yet consumed, and four of format id.
    if (!r.skip(8).ok()) return fail("CompObj clipboard format is cut short");
  } else {
    // A zero here is a valid length: the name is empty and reading goes on to the program
    // identifier.
    auto format_name = length_prefixed(r, "CompObj clipboard format");
    if (!format_name) return fail(format_name.error());
  }
  auto program_id = length_prefixed(r, "CompObj program identifier");
  if (!program_id) return fail(program_id.error());
  // Tested after the terminator is removed, so a string of just one zero byte fails too.
  if (program_id->empty()) return fail("CompObj names no program identifier");
  return program_id;
}

forms::Result<std::span<const std::uint8_t>> native_data(std::span<const std::uint8_t> stream) {
  ByteReader r(stream);
  const std::uint32_t length = r.le32();
  if (!r.ok()) return fail("Ole10Native length is cut short");
  // Bytes after the counted data are ignored; only a length beyond the stream's end is an error.
  const auto data = r.take(length);
  if (!r.ok()) return fail("Ole10Native length " + std::to_string(length) + " runs past the end of the stream");
  return data;
}

forms::Result<Presentation> presentation_metafile(std::span<const std::uint8_t> stream) {
  ByteReader r(stream);
  const std::uint32_t marker = r.le32();
  const std::uint32_t format = r.le32();
  if (!r.ok()) return fail("presentation header is cut short");
  if (marker != kFormatIdMarker) return fail("presentation uses a named clipboard format");
  if (format != kMetafilePicture)
    return fail("presentation format " + std::to_string(format) + " is not a metafile picture (3)");
  // Read without moving r, which stays at byte 8. As the size includes itself, skipping
  // device_size from there lands just past the device: size 4 leads to byte 12, the width is then
  // at 28 and the data at 40.
  const std::uint32_t device_size = ByteReader(stream, 8).le32();  // counts its own four bytes
  if (!r.has(4)) return fail("presentation target device is cut short");
  // Below 4 the size would not cover even its own field.
  if (device_size < 4 || !r.skip(device_size).ok()) return fail("presentation target device size is wrong");
  // Guarantees the skip and the three reads that follow, so the last check can fail only on the
  // data itself.
  if (!r.has(kPresentationFields)) return fail("presentation header is cut short");
  r.skip(16);  // aspect, index, advise flags, reserved
  Presentation p;
  p.width_himetric = r.le32();
  p.height_himetric = r.le32();
  const std::uint32_t size = r.le32();
  p.metafile = r.take(size);
  if (!r.ok()) return fail("presentation data of " + std::to_string(size) + " bytes runs past the end");
  return p;
}

}  // namespace cowsounds
