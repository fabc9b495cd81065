// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// WAVE reading: the RIFF header, then a walk over the chunks ("fmt ", "fact", "data").
#include "cowsounds/wave.h"

#include <cstring>
#include <string>

#include "forms/decoders/byte_reader.h"

namespace cowsounds {
namespace {

using forms::ByteReader;
using forms::fail;

// Parses a RIFF WAVE file into its format and a view of its PCM samples. read_wave checks the
// header, limits further reading to the stated RIFF length, then walks the chunks in whatever
// order they come, passing the format chunk to read_format. Only after the walk does it require
// both format and data and fill in the sound, so the data may come before the format. The first
// failure ends the read with a message.
constexpr std::size_t kRiffHeaderSize = 12;
constexpr int kFormatPcm = 1;

bool is_id(std::span<const std::uint8_t> four, const char* id) {
  return four.size() == 4 && std::memcmp(four.data(), id, 4) == 0;
}

forms::Result<WaveFormat> read_format(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16) return fail("\"fmt \" chunk is " + std::to_string(chunk.size()) + " bytes, below 16");
  ByteReader r(chunk);
  WaveFormat f;
  f.format_tag = r.le16();
  f.channels = r.le16();
  // The mask drops the top bit so that the value fits a signed int. 0x80000000 becomes 0, which
  // the rate check below refuses.
  f.samples_per_second = static_cast<int>(r.le32() & 0x7FFFFFFF);
  f.bytes_per_second = static_cast<int>(r.le32() & 0x7FFFFFFF);
  f.block_align = r.le16();
  f.bits_per_sample = r.le16();
  if (f.format_tag != kFormatPcm) return fail("wave format " + std::to_string(f.format_tag) + " is not PCM (1)");
  if (f.bits_per_sample != 8 && f.bits_per_sample != 16) {
    return fail("PCM with " + std::to_string(f.bits_per_sample) + " bits per sample is not supported");
  }
  if (f.channels == 0) return fail("wave format has no channels");
  if (f.samples_per_second == 0) return fail("wave format has a sample rate of 0");
  // A frame holds one sample per channel: 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes. As
  // channels and bits are already known to be nonzero, a match also rules out a block_align of 0,
  // by which read_wave later divides.
  if (f.block_align != f.channels * f.bits_per_sample / 8) {
    return fail("block align " + std::to_string(f.block_align) + " does not match " + std::to_string(f.channels) +
                " channels of " + std::to_string(f.bits_per_sample) + " bits");
  }
  return f;
}

}  // namespace

forms::Result<WaveData> read_wave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderSize) return fail("WAVE file is cut short");
  ByteReader header(bytes);
  const auto riff_id = header.take(4);
  // Widened to 64 bits before the 8 is added, so a length near 0xFFFFFFFF cannot wrap to a small
  // end and slip past the bounds check.
  const std::uint64_t end = std::uint64_t{header.le32()} + 8;
  const auto form_id = header.take(4);
  if (!is_id(riff_id, "RIFF")) return fail("not a RIFF file");
  if (!is_id(form_id, "WAVE")) return fail("RIFF file is not a WAVE file");
  if (end > bytes.size()) return fail("RIFF length " + std::to_string(end - 8) + " runs past the end of the data");
  if (end < kRiffHeaderSize) return fail("RIFF length is too small to hold \"WAVE\"");
  const auto riff = bytes.first(static_cast<std::size_t>(end));

  WaveData wave;
  wave.file_size = riff.size();
  bool have_format = false;
  std::span<const std::uint8_t> samples;
  bool have_data = false;
  ByteReader r(riff, kRiffHeaderSize);
  while (!r.at_end()) {
    const std::size_t at = r.position();
    const auto id_bytes = r.take(4);
    const std::uint32_t length = r.le32();
    if (!r.ok()) return fail("chunk header at offset " + std::to_string(at) + " is cut short");
    const std::string id(id_bytes.begin(), id_bytes.end());
    const auto body = r.take(length);
    if (!r.ok()) return fail("\"" + id + "\" chunk of " + std::to_string(length) + " bytes runs past the RIFF length");
    // The first chunk of each known kind counts; repeats and unknown ids are stepped over, since
    // their bodies have already been taken.
    if (id == "fmt " && !have_format) {
      auto format = read_format(body);
      if (!format) return fail(format.error());
      wave.format = *format;
      have_format = true;
    } else if (id == "fact" && !wave.fact_samples) {
      ByteReader fact(body);
      wave.fact_samples = fact.le32();
      if (!fact.ok()) return fail("\"fact\" chunk is cut short");
    } else if (id == "data" && !have_data) {
      samples = body;
      have_data = true;
    }
    if (length & 1u) r.skip(1);  // a pad byte follows an odd chunk (it may be missing at the end)
  }
  if (!have_format) return fail("WAVE file has no \"fmt \" chunk");
  if (!have_data) return fail("WAVE file has no \"data\" chunk");
  const auto frame = static_cast<std::size_t>(wave.format.block_align);
  wave.sound.channels = wave.format.channels;
  wave.sound.samples_per_second = wave.format.samples_per_second;
  wave.sound.bits_per_sample = wave.format.bits_per_sample;
  // Integer division drops a partial frame at the end: 10 bytes in 4-byte frames give 10 / 4 * 4 =
  // 8.
  wave.sound.data = samples.first(samples.size() / frame * frame);
  return wave;
}

}  // namespace cowsounds
