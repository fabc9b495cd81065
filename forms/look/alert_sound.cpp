// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Making the alert's samples.
#include "forms/look/alert_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace forms {

namespace {

// Computes a two-tone chime on the first call of alert_sound and keeps it in a static array. Later
// calls only describe that same array again, so a sound costs nothing to hand out.
constexpr int kRate = 8000;
// Multiplied before dividing, so the count is exact: 1,280,000 / 1000 = 1280 samples.
constexpr std::size_t kSamples = kRate * 160 / 1000;

std::array<std::int16_t, kSamples> make_samples() {
  std::array<std::int16_t, kSamples> s{};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const bool second = t >= 0.07;
    const double local = second ? t - 0.07 : t;
    const double f = second ? 660.0 : 880.0;
    // Each tone climbs from zero over 4 ms (32 samples), which avoids a click at its start.
    const double env = std::min(1.0, local / 0.004) * std::exp(-local * 30.0);
    s[i] = static_cast<std::int16_t>(12000.0 * env * std::sin(2 * std::numbers::pi * f * t));
  }
  return s;
}

}  // namespace

PcmSound alert_sound() {
  static const std::array<std::int16_t, kSamples> samples = make_samples();
  PcmSound sound;
  sound.bits_per_sample = 16;
  sound.samples_per_second = kRate;
  // The size is in bytes, two per sample: 2560.
  sound.data = {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * 2};
  return sound;
}

}  // namespace forms
