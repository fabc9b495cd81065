// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Contents of the streams of an embedded sound-recorder object.
#include "ole_streams.h"

namespace blockwriter {

using namespace tools_common;

namespace {

constexpr unsigned kPictureSide = 32;
constexpr std::size_t kDibPixelBytes = 32 * 32 * 3;
constexpr unsigned kHimetricSide = 846;  // 32 px at 96 dpi in 0.01 mm

void put_wmf_record(Bytes& wmf, unsigned function, std::initializer_list<unsigned> words) {
  put_u32(wmf, static_cast<std::uint32_t>(3 + words.size()));
  put_u16(wmf, function);
  for (unsigned w : words) put_u16(wmf, w);
}

// Memory metafile: anisotropic mapping, window 0,0 846 x 846, one DIB stretch-blit of the picture, end.
Bytes loudspeaker_metafile(const Bytes& dib_pixels) {
  Bytes records;
  put_wmf_record(records, 0x0103, {8});                             // SetMapMode: anisotropic
  put_wmf_record(records, 0x020B, {0, 0});                          // SetWindowOrg: y, x
  put_wmf_record(records, 0x020C, {kHimetricSide, kHimetricSide});  // SetWindowExt: height, width
  Bytes blit;
  put_u32(blit, 0);           // record size, filled in below
  put_u16(blit, 0x0B41);      // DIBStretchBlt
  put_u32(blit, 0x00CC0020);  // SRCCOPY
  for (unsigned v : {kPictureSide, kPictureSide, 0u, 0u, kHimetricSide, kHimetricSide, 0u, 0u}) put_u16(blit, v);
  put_u32(blit, 40);  // BITMAPINFOHEADER
  put_u32(blit, kPictureSide);
  put_u32(blit, kPictureSide);
  put_u16(blit, 1);
  put_u16(blit, 24);
  for (int i = 0; i < 6; ++i) put_u32(blit, 0);  // compression, image size, resolution, colours
  put_bytes(blit, dib_pixels);
  const auto blit_words = static_cast<std::uint32_t>(blit.size() / 2);
  for (int i = 0; i < 4; ++i) blit[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(blit_words >> (8 * i));
  put_bytes(records, blit);
  put_wmf_record(records, 0x0000, {});  // EOF

  Bytes wmf;
  put_u16(wmf, 1);  // memory metafile
  put_u16(wmf, 9);  // header words
  put_u16(wmf, 0x0300);
  put_u32(wmf, static_cast<std::uint32_t>(9 + records.size() / 2));
  put_u16(wmf, 0);           // objects
  put_u32(wmf, blit_words);  // largest record
  put_u16(wmf, 0);
  put_bytes(wmf, records);
  return wmf;
}

void put_length_prefixed(Bytes& b, std::string_view text) {
  put_u32(b, static_cast<std::uint32_t>(text.size() + 1));
  put_text(b, text);
  put_u8(b, 0);
}

}  // namespace

Bytes sound_object_clsid() {
  Bytes b;
  put_u32(b, 0x0003000D);
  put_u16(b, 0);
  put_u16(b, 0);
  for (unsigned v : {0xC0, 0, 0, 0, 0, 0, 0, 0x46}) put_u8(b, v);
  return b;
}

Bytes ole_stream() {
  Bytes b;
  put_u32(b, 0x02000001);                     // version
  for (int i = 0; i < 4; ++i) put_u32(b, 0);  // embedded, update option, reserved, no moniker
  return b;
}

Bytes comp_obj_stream() {
  Bytes b;
  put_u32(b, 0xFFFE0001);
  put_u32(b, 0x00000A03);
  put_u32(b, 0xFFFFFFFF);
  put_bytes(b, sound_object_clsid());
  put_length_prefixed(b, "Som wave");
  put_u32(b, 0);  // no clipboard format
  put_length_prefixed(b, "SoundRec");
  put_u32(b, 0x71B239F4);                     // Unicode marker
  for (int i = 0; i < 3; ++i) put_u32(b, 0);  // empty Unicode user type, clipboard format, reserved
  return b;
}

Bytes ole_pres_stream(const Bytes& dib_pixels) {
  const Bytes wmf = loudspeaker_metafile(dib_pixels);
  Bytes b;
  put_u32(b, 0xFFFFFFFF);
  put_u32(b, 3);           // CF_METAFILEPICT
  put_u32(b, 4);           // target device: none
  put_u32(b, 1);           // DVASPECT_CONTENT
  put_u32(b, 0xFFFFFFFF);  // index -1
  put_u32(b, 2);           // advise flags
  put_u32(b, 0);
  put_u32(b, kHimetricSide);
  put_u32(b, kHimetricSide);
  put_u32(b, static_cast<std::uint32_t>(wmf.size()));
  put_bytes(b, wmf);
  b.resize(b.size() + 18, 0);
  return b;
}

Bytes ole10_native_stream(const Bytes& wave, std::size_t stray_bytes) {
  // Room for the whole stream up front: growing the 4-byte buffer by the
  // wave's insert is what GCC 12's -Wstringop-overread misreads as a copy
  // from an empty region.
  Bytes b;
  b.reserve(4 + wave.size() + stray_bytes);
  put_u32(b, static_cast<std::uint32_t>(wave.size() + stray_bytes));
  put_bytes(b, wave);
  b.resize(b.size() + stray_bytes, 0);
  return b;
}

std::string check_wave(const Bytes& wave) {
  if (wave.size() < 12) return "shorter than a RIFF header";
  if (Bytes(wave.begin(), wave.begin() + 4) != Bytes{'R', 'I', 'F', 'F'}) return "no RIFF tag";
  if (Bytes(wave.begin() + 8, wave.begin() + 12) != Bytes{'W', 'A', 'V', 'E'}) return "not a WAVE file";
  if (std::size_t{get_u32(wave, 4)} + 8 != wave.size()) return "RIFF length does not match the file size";
  return {};
}

std::string loudspeaker_pixels(const Bytes& bmp, Bytes& pixels) {
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return "not a BMP file";
  const std::uint32_t offset = get_u32(bmp, 10);
  if (get_u32(bmp, 14) != 40) return "bitmap header is not 40 bytes";
  if (get_u32(bmp, 18) != kPictureSide || get_u32(bmp, 22) != kPictureSide) return "picture is not 32 x 32";
  if (get_u16(bmp, 28) != 24 || get_u32(bmp, 30) != 0) return "picture is not uncompressed 24-bit";
  if (offset > bmp.size() || bmp.size() - offset < kDibPixelBytes) return "pixel data is cut short";
  pixels.assign(bmp.begin() + offset, bmp.begin() + offset + static_cast<std::ptrdiff_t>(kDibPixelBytes));
  return {};
}

}  // namespace blockwriter
