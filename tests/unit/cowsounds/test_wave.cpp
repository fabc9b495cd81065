// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// WAVE reading: the sound points at exactly the "data" chunk's samples, never
// at its pad byte or anything past the RIFF length; bad files are rejected.
#include <gtest/gtest.h>

#include "cowsounds/wave.h"
#include "tests/support/media_builders.h"

namespace {

using namespace media_builders;

Bytes ramp(std::size_t n) {
  Bytes b;
  for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(i * 3 + 1));
  return b;
}

// Like the sick cow's sound: 8-bit, an odd "data" chunk with its pad byte, then stray bytes after the file.
TEST(Wave, OddDataChunkExcludesItsPadByteAndTheBytesAfterTheFile) {
  const Bytes samples = ramp(11);
  Bytes native = make_wave({.bits = 8, .samples = samples});
  const std::size_t wave_size = native.size();
  native.insert(native.end(),
                {'d', 'a', 't', 'a', 0xFF, 0xFF, 0, 0, 0x80, 0x80});  // stray bytes that look like a chunk
  auto wave = cowsounds::read_wave(native);
  ASSERT_TRUE(wave) << wave.error();
  EXPECT_EQ(wave->file_size, wave_size);
  EXPECT_EQ(wave->format.bits_per_sample, 8);
  EXPECT_EQ(wave->format.samples_per_second, 8000);
  EXPECT_EQ(wave->fact_samples, 11u);
  EXPECT_EQ(wave->sound.frame_count(), 11u);
  EXPECT_EQ(wave->sound.data.data(), native.data() + 56);  // a view into the input, not a copy
  EXPECT_EQ(Bytes(wave->sound.data.begin(), wave->sound.data.end()), samples);
}

// Like the normal cow's sound: 16-bit signed, no pad byte, two bytes after the file.
TEST(Wave, SixteenBitSoundCountsFrames) {
  Bytes native = make_wave({.bits = 16, .samples = ramp(36)});
  native.push_back(0);
  native.push_back(0);
  auto wave = cowsounds::read_wave(native);
  ASSERT_TRUE(wave) << wave.error();
  EXPECT_EQ(wave->sound.bits_per_sample, 16);
  EXPECT_EQ(wave->format.block_align, 2);
  EXPECT_EQ(wave->sound.frame_count(), 18u);
  EXPECT_EQ(wave->sound.data.size(), 36u);
}

TEST(Wave, UnknownAndOddChunksAreSkippedAndFactIsOptional) {
  Bytes file = make_wave({.bits = 8, .fact = false, .samples = ramp(4)});
  Bytes extra;
  put_text(extra, "LIST");
  put32(extra, 3);
  put_bytes(extra, {1, 2, 3, 0});  // odd chunk and its pad byte
  file.insert(file.begin() + 12, extra.begin(), extra.end());
  poke32(file, 4, static_cast<std::uint32_t>(file.size() - 8));
  auto wave = cowsounds::read_wave(file);
  ASSERT_TRUE(wave) << wave.error();
  EXPECT_FALSE(wave->fact_samples.has_value());
  EXPECT_EQ(wave->sound.data.size(), 4u);
  EXPECT_EQ(wave->sound.data[0], 1);
}

TEST(Wave, BadFilesAreRejectedWithAReason) {
  const Bytes good = make_wave({.bits = 8, .samples = ramp(10)});  // fmt at 12, fact at 36, data at 48
  auto with = [&good](std::size_t at, std::uint32_t value, int bytes = 4) {
    Bytes b = good;
    for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
  };
  // Only the RIFF length is cut: the "data" chunk now overruns it although the bytes are still there.
  const Bytes riff_cut = with(4, static_cast<std::uint32_t>(good.size() - 8 - 2));
  const std::pair<Bytes, const char*> cases[] = {
      {Bytes(good.begin(), good.begin() + 11), "cut short"},
      {with(0, 0x46464952 + 1), "not a RIFF file"},
      {with(8, 0x45564157 + 1), "not a WAVE file"},
      {with(4, static_cast<std::uint32_t>(good.size())), "runs past the end"},
      {riff_cut, "\"data\" chunk of 10 bytes runs past the RIFF length"},
      {with(16, 0xFFFFFFF0), "\"fmt \" chunk of 4294967280 bytes runs past"},
      {with(20, 3, 2), "format 3 is not PCM"},
      {with(34, 24, 2), "24 bits per sample"},
      {with(32, 3, 2), "block align 3"},
      {with(22, 0, 2), "no channels"},
      {with(12, 0x20746D66 + 1), "no \"fmt \" chunk"},
      {with(48, 0x61746164 + 1), "no \"data\" chunk"},
      {with(40, 1), "\"fact\" chunk is cut short"},
  };
  for (const auto& [file, message] : cases) {
    auto wave = cowsounds::read_wave(file);
    ASSERT_FALSE(wave) << message;
    EXPECT_NE(wave.error().find(message), std::string::npos) << wave.error();
  }
}

}  // namespace
