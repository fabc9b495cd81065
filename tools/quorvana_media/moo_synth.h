// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The two cow sounds, synthesised: a harmonic voice through mouth-like formants.
#pragma once
#include <cstdint>
#include <vector>

namespace quorvana_media {

constexpr int kSampleRate = 8000;
constexpr std::size_t kNormalMooSamples = 18301;
constexpr std::size_t kSickMooSamples = 125341;
constexpr std::int16_t kNormalMooPeak = 21450;  // about 3.7 dB below full scale
constexpr std::uint8_t kClipLow = 40, kClipHigh = 215;
constexpr std::size_t kSickMooClippedTarget = 5100;

// One sustained moo gliding up from 100 Hz to 310 Hz, 16-bit signed.
std::vector<std::int16_t> normal_moo();
// A rising moo then loud, wavering, clipped bursts, 8-bit unsigned (128 is silence).
std::vector<std::uint8_t> sick_moo();

}  // namespace quorvana_media
