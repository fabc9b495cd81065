// WAVE reading: the RIFF header, then a walk over the chunks ("fmt ", "fact", "data").
#include "cowsounds/wave.h"

#include <cstring>
#include <string>

#include "forms/decoders/le_bytes.h"

namespace cowsounds {
namespace {

using forms::fail;
using forms::le16;
using forms::le32;

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr int kFormatPcm = 1;

bool has_id(std::span<const std::uint8_t> bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

forms::Result<WaveFormat> read_format(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16) return fail("\"fmt \" chunk is " + std::to_string(chunk.size()) + " bytes, below 16");
  WaveFormat f;
  f.format_tag = le16(chunk, 0);
  f.channels = le16(chunk, 2);
  f.samples_per_second = static_cast<int>(le32(chunk, 4) & 0x7FFFFFFF);
  f.bytes_per_second = static_cast<int>(le32(chunk, 8) & 0x7FFFFFFF);
  f.block_align = le16(chunk, 12);
  f.bits_per_sample = le16(chunk, 14);
  if (f.format_tag != kFormatPcm) return fail("wave format " + std::to_string(f.format_tag) + " is not PCM (1)");
  if (f.bits_per_sample != 8 && f.bits_per_sample != 16) {
    return fail("PCM with " + std::to_string(f.bits_per_sample) + " bits per sample is not supported");
  }
  if (f.channels == 0) return fail("wave format has no channels");
  if (f.samples_per_second == 0) return fail("wave format has a sample rate of 0");
  if (f.block_align != f.channels * f.bits_per_sample / 8) {
    return fail("block align " + std::to_string(f.block_align) + " does not match " + std::to_string(f.channels) +
                " channels of " + std::to_string(f.bits_per_sample) + " bits");
  }
  return f;
}

}  // namespace

forms::Result<WaveData> read_wave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderSize) return fail("WAVE file is cut short");
  if (!has_id(bytes, 0, "RIFF")) return fail("not a RIFF file");
  if (!has_id(bytes, 8, "WAVE")) return fail("RIFF file is not a WAVE file");
  const std::uint64_t end = std::uint64_t{le32(bytes, 4)} + 8;
  if (end > bytes.size()) return fail("RIFF length " + std::to_string(end - 8) + " runs past the end of the data");
  if (end < kRiffHeaderSize) return fail("RIFF length is too small to hold \"WAVE\"");
  const auto riff = bytes.first(static_cast<std::size_t>(end));

  WaveData wave;
  wave.file_size = riff.size();
  bool have_format = false;
  std::span<const std::uint8_t> samples;
  bool have_data = false;
  for (std::size_t at = kRiffHeaderSize; at < riff.size();) {
    if (!forms::fits(riff.size(), at, kChunkHeaderSize))
      return fail("chunk header at offset " + std::to_string(at) + " is cut short");
    const std::uint32_t length = le32(riff, at + 4);
    const std::string id(reinterpret_cast<const char*>(riff.data() + at), 4);
    if (!forms::fits(riff.size(), at + kChunkHeaderSize, length)) {
      return fail("\"" + id + "\" chunk of " + std::to_string(length) + " bytes runs past the RIFF length");
    }
    const auto body = riff.subspan(at + kChunkHeaderSize, length);
    if (id == "fmt " && !have_format) {
      auto format = read_format(body);
      if (!format) return fail(format.error());
      wave.format = *format;
      have_format = true;
    } else if (id == "fact" && !wave.fact_samples) {
      if (body.size() < 4) return fail("\"fact\" chunk is cut short");
      wave.fact_samples = le32(body, 0);
    } else if (id == "data" && !have_data) {
      samples = body;
      have_data = true;
    }
    at += kChunkHeaderSize + std::size_t{length} + (length & 1u);  // a pad byte follows an odd chunk
  }
  if (!have_format) return fail("WAVE file has no \"fmt \" chunk");
  if (!have_data) return fail("WAVE file has no \"data\" chunk");
  const auto frame = static_cast<std::size_t>(wave.format.block_align);
  wave.sound.channels = wave.format.channels;
  wave.sound.samples_per_second = wave.format.samples_per_second;
  wave.sound.bits_per_sample = wave.format.bits_per_sample;
  wave.sound.data = samples.first(samples.size() / frame * frame);
  return wave;
}

}  // namespace cowsounds
