// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The SDL backend's sound output, through SDL's disk audio driver: what
// reaches the device is exactly the stored samples (8-bit widened to 16),
// a new request replaces the sound that plays, and without a device a
// request fails while a beep is silently skipped.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "forms/sdl/sdl_audio.h"

namespace {

using Samples = std::vector<std::int16_t>;

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Samples as_samples(const std::vector<std::uint8_t>& raw) {
  Samples s(raw.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
  return s;
}

// Runs SDL's event queue until the output reports the end of its sound.
void wait_until_finished(forms::sdl::AudioOutput& out) {
  for (int i = 0; i < 400; ++i) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == out.finished_event()) {
        out.on_finished();
        return;
      }
    SDL_Delay(5);
  }
  FAIL() << "the sound never finished";
}

std::size_t find(const Samples& hay, const Samples& needle, std::size_t from = 0) {
  for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
    if (std::equal(needle.begin(), needle.end(), hay.begin() + static_cast<std::ptrdiff_t>(i))) return i;
  return SIZE_MAX;
}

struct DiskAudio : ::testing::Test {
  std::string file = "/tmp/forms-audio-" + std::to_string(getpid()) + ".raw";
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  void TearDown() override {
    SDL_Quit();
    std::remove(file.c_str());
  }
};

TEST_F(DiskAudio, EightBitSamplesArriveWidenedAndComplete) {
  std::vector<std::uint8_t> data(1001);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  forms::PcmSound sound{1, 8000, 8, data};
  {
    forms::sdl::AudioOutput out;
    ASSERT_TRUE(out.play(sound).ok());
    wait_until_finished(out);
  }
  const Samples written = as_samples(read_file(file));
  Samples expected;
  for (std::uint8_t v : data) expected.push_back(static_cast<std::int16_t>((v - 128) * 256));
  // The device writes silence while it is still paused, before the sound
  // starts (more of it on a loaded machine); the sound's first sample is not 0.
  const auto start = std::find_if(written.begin(), written.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_GE(written.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), start));
  // After the sound: silence only, no stray bytes.
  EXPECT_TRUE(std::all_of(start + static_cast<std::ptrdiff_t>(expected.size()), written.end(),
                          [](std::int16_t v) { return v == 0; }));
}

TEST_F(DiskAudio, ASecondRequestReplacesTheSoundThatPlays) {
  Samples first(80000, 1000), second(3000);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<std::int16_t>(i - 1500);
  const auto bytes = [](const Samples& s) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size() * 2);
  };
  {
    forms::sdl::AudioOutput out;
    ASSERT_TRUE(out.play({1, 8000, 16, bytes(first)}).ok());
    SDL_Delay(20);
    ASSERT_TRUE(out.play({1, 8000, 16, bytes(second)}).ok());
    wait_until_finished(out);
  }
  const Samples written = as_samples(read_file(file));
  const std::size_t at = find(written, second);
  ASSERT_NE(at, SIZE_MAX) << "the second sound is not in the output whole";
  EXPECT_LT(at, first.size()) << "the first sound played to its end before the second";
  EXPECT_TRUE(std::all_of(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(at),
                          [](std::int16_t v) { return v == 1000 || v == 0; }));
}

TEST(NoAudioDevice, PlayFailsAndBeepIsSkipped) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  {
    forms::sdl::AudioOutput out;
    std::vector<std::uint8_t> data(100, 128);
    const forms::Status s = out.play({1, 8000, 8, data});
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find("sound"), std::string::npos) << s.error();
    out.beep();  // must neither crash nor report anything
  }
  SDL_Quit();
}

}  // namespace
