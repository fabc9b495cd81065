// Object stream parsing: length-prefixed strings and fixed headers, each length checked.
#include "cowsounds/ole_streams.h"

#include "forms/decoders/le_bytes.h"

namespace cowsounds {
namespace {

using forms::fail;
using forms::fits;
using forms::le32;

constexpr std::size_t kCompObjHeaderSize = 28;
constexpr std::uint32_t kFormatIdMarker = 0xFFFFFFFF;
constexpr std::uint32_t kMacFormatIdMarker = 0xFFFFFFFE;
constexpr std::uint32_t kMetafilePicture = 3;
constexpr std::size_t kPresentationFields = 28;  // after the target device, up to the data

// A 32-bit length then that many bytes, the last a terminating zero; advances `at`.
forms::Result<std::string> length_prefixed(std::span<const std::uint8_t> s, std::size_t& at, const char* what) {
  if (!fits(s.size(), at, 4)) return fail(std::string(what) + " length is cut short");
  const std::uint32_t length = le32(s, at);
  at += 4;
  if (!fits(s.size(), at, length))
    return fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end");
  std::string text(reinterpret_cast<const char*>(s.data() + at), length);
  at += length;
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

forms::Result<std::string> compobj_program_id(std::span<const std::uint8_t> stream) {
  if (stream.size() < kCompObjHeaderSize) return fail("CompObj header is cut short");
  std::size_t at = kCompObjHeaderSize;
  auto user_type = length_prefixed(stream, at, "CompObj user type");
  if (!user_type) return fail(user_type.error());
  if (!fits(stream.size(), at, 4)) return fail("CompObj clipboard format is cut short");
  const std::uint32_t marker = le32(stream, at);
  if (marker == kFormatIdMarker || marker == kMacFormatIdMarker) {
    if (!fits(stream.size(), at, 8)) return fail("CompObj clipboard format is cut short");
    at += 8;
  } else {
    auto format_name = length_prefixed(stream, at, "CompObj clipboard format");
    if (!format_name) return fail(format_name.error());
  }
  auto program_id = length_prefixed(stream, at, "CompObj program identifier");
  if (!program_id) return fail(program_id.error());
  if (program_id->empty()) return fail("CompObj names no program identifier");
  return program_id;
}

forms::Result<std::span<const std::uint8_t>> native_data(std::span<const std::uint8_t> stream) {
  if (stream.size() < 4) return fail("Ole10Native length is cut short");
  const std::uint32_t length = le32(stream, 0);
  if (!fits(stream.size(), 4, length))
    return fail("Ole10Native length " + std::to_string(length) + " runs past the end of the stream");
  return stream.subspan(4, length);
}

forms::Result<Presentation> presentation_metafile(std::span<const std::uint8_t> stream) {
  if (stream.size() < 8) return fail("presentation header is cut short");
  if (le32(stream, 0) != kFormatIdMarker) return fail("presentation uses a named clipboard format");
  const std::uint32_t format = le32(stream, 4);
  if (format != kMetafilePicture)
    return fail("presentation format " + std::to_string(format) + " is not a metafile picture (3)");
  if (!fits(stream.size(), 8, 4)) return fail("presentation target device is cut short");
  const std::uint32_t device_size = le32(stream, 8);
  if (device_size < 4 || !fits(stream.size(), 8, device_size)) return fail("presentation target device size is wrong");
  const std::size_t at = 8 + device_size;
  if (!fits(stream.size(), at, kPresentationFields)) return fail("presentation header is cut short");
  // aspect, index, advise flags, reserved, width, height, data size
  Presentation p;
  p.width_himetric = le32(stream, at + 16);
  p.height_himetric = le32(stream, at + 20);
  const std::uint32_t size = le32(stream, at + 24);
  if (!fits(stream.size(), at + kPresentationFields, size))
    return fail("presentation data of " + std::to_string(size) + " bytes runs past the end");
  p.metafile = stream.subspan(at + kPresentationFields, size);
  return p;
}

}  // namespace cowsounds
