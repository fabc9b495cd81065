// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// RIFF WAVE files with chunks "fmt " (16 bytes), "fact" (sample count) and
// "data", the data chunk padded to an even length as RIFF requires.
#include "wave_file.h"

namespace quorvana_media {

using namespace tools_common;

namespace {

constexpr std::uint32_t kRate = 8000;

Bytes wave_file(const Bytes& data, unsigned bytes_per_sample, std::uint32_t samples) {
  const std::uint32_t padded = static_cast<std::uint32_t>(data.size() + (data.size() & 1));
  Bytes b;
  put_text(b, "RIFF");
  put_u32(b, 4 + (8 + 16) + (8 + 4) + 8 + padded);
  put_text(b, "WAVE");
  put_text(b, "fmt ");
  put_u32(b, 16);
  put_u16(b, 1);  // PCM
  put_u16(b, 1);  // mono
  put_u32(b, kRate);
  put_u32(b, kRate * bytes_per_sample);
  put_u16(b, bytes_per_sample);
  put_u16(b, bytes_per_sample * 8);
  put_text(b, "fact");
  put_u32(b, 4);
  put_u32(b, samples);
  put_text(b, "data");
  put_u32(b, static_cast<std::uint32_t>(data.size()));
  put_bytes(b, data);
  if (data.size() & 1) put_u8(b, 0);
  return b;
}

}  // namespace

Bytes wave_file_16(const std::vector<std::int16_t>& samples) {
  Bytes data;
  for (std::int16_t s : samples) put_u16(data, static_cast<std::uint16_t>(s));
  return wave_file(data, 2, static_cast<std::uint32_t>(samples.size()));
}

Bytes wave_file_8(const std::vector<std::uint8_t>& samples) {
  return wave_file(Bytes(samples.begin(), samples.end()), 1, static_cast<std::uint32_t>(samples.size()));
}

}  // namespace quorvana_media
