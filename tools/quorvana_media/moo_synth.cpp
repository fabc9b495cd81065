// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Additive voice synthesis: every harmonic of the glottal pitch gets the
// source's roll-off times the gain of three formants, whose frequencies follow
// the opening of the mouth; breath noise rides on top. The controls (pitch,
// loudness, opening) are laid out per sample by the two sound designs below.
#include "moo_synth.h"

#include <algorithm>
#include <cmath>

#include "prng.h"

namespace quorvana_media {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

struct Control {
  double pitch = 0;  // Hz
  double level = 0;  // 0..1
  double open = 0;   // 0 = closed lips ("mm"), 1 = open mouth ("oo-aa")
};

struct VoiceShape {
  double tilt;         // harmonic k has amplitude k^-tilt at the source
  double breathiness;  // breath noise relative to the voice
  std::uint64_t seed;
};

double formant_gain(double f, double open) {
  const double f1 = 320 + 380 * open, f2 = 850 + 350 * open, f3 = 2450;
  auto peak = [f](double centre, double width) {
    return 1.0 / (1.0 + ((f - centre) / width) * ((f - centre) / width));
  };
  return 0.06 + peak(f1, 110) + 0.55 * peak(f2, 160) + 0.22 * peak(f3, 260);
}

std::vector<double> render_voice(const std::vector<Control>& controls, const VoiceShape& shape) {
  std::vector<double> out(controls.size());
  Prng breath(shape.seed);
  double phase = 0, noise_lp = 0;
  for (std::size_t n = 0; n < controls.size(); ++n) {
    const Control& c = controls[n];
    if (c.level <= 0.0 || c.pitch <= 0.0) continue;  // silence
    phase = std::fmod(phase + kTwoPi * c.pitch / kSampleRate, kTwoPi);
    double sum = 0;
    for (int k = 1; k * c.pitch < 3900.0; ++k) {
      sum += std::pow(k, -shape.tilt) * formant_gain(k * c.pitch, c.open) * std::sin(k * phase);
    }
    noise_lp = 0.7 * noise_lp + 0.3 * breath.symmetric();
    out[n] = c.level * (sum + shape.breathiness * noise_lp);
  }
  return out;
}

double ease_out(double u) {
  u = std::clamp(u, 0.0, 1.0);
  return 1.0 - (1.0 - u) * (1.0 - u);
}
double ramp(double t0, double t1, double t) { return std::clamp((t - t0) / (t1 - t0), 0.0, 1.0); }
// Slow random wobble in [-1, 1].
double wobble(double t, double rate, std::uint32_t seed) { return value_noise(t * rate, 0.5, seed) * 2.0 - 1.0; }

double peak_of(const std::vector<double>& v) {
  double peak = 0;
  for (double s : v) peak = std::max(peak, std::abs(s));
  return peak;
}

// The normal moo: swells from the first sample while gliding up to 310 Hz by 0.9 s,
// holds near 310 Hz, then fades out by 1.85 s.
std::vector<Control> normal_controls() {
  std::vector<Control> controls(kNormalMooSamples);
  for (std::size_t n = 0; n < controls.size(); ++n) {
    const double t = double(n) / kSampleRate;
    double pitch = 100 + 210 * (0.6 * ease_out(t / 0.9) + 0.4 * std::min(t / 0.9, 1.0));
    if (t >= 0.9) pitch = 310 + 7 * std::sin(kTwoPi * 0.9 * (t - 0.9));
    if (t >= 1.7) pitch -= 25 * ramp(1.7, 1.85, t);
    pitch *= 1.0 + 0.011 * std::sin(kTwoPi * 5.3 * t) + 0.006 * wobble(t, 9, 3);
    double level = 0.06 + 0.94 * ease_out(t / 0.8);
    level *= (0.93 + 0.07 * wobble(t, 3, 4)) * (1.0 - ramp(1.7, 1.85, t));
    controls[n] = {pitch, level, ease_out(t / 0.6)};
  }
  return controls;
}

struct Burst {
  double start, end, pitch, rate, phase;
};

// Loud bursts from 2.6 s to 15.3 s, each with its own pitch and wavering, separated by short dips.
std::vector<Burst> sick_bursts() {
  Prng rng(0x5C1C0);
  std::vector<Burst> bursts;
  double t = 2.6;
  while (t < 15.3) {
    const double length = 0.55 + 1.05 * rng.uniform();
    bursts.push_back(
        {t, std::min(t + length, 15.3), 270 + 150 * rng.uniform(), 2.5 + 4.0 * rng.uniform(), kTwoPi * rng.uniform()});
    t += length + 0.07 + 0.16 * rng.uniform();
  }
  return bursts;
}

Control burst_control(const Burst& b, double t) {
  const double u = (t - b.start) / (b.end - b.start);
  double pitch = b.pitch * (1.0 + 0.14 * std::sin(kPi * u) + 0.17 * std::sin(kTwoPi * b.rate * t + b.phase) +
                            0.1 * wobble(t, 7, 21));
  const double level = std::min(ramp(b.start, b.start + 0.05, t), 1.0 - ramp(b.end - 0.06, b.end, t));
  pitch = std::max(pitch, 120.0);
  return {pitch, 0.12 + 0.88 * level * (0.85 + 0.15 * wobble(t, 11, 22)), 0.75 + 0.25 * wobble(t, 4, 23)};
}

// The sick moo: 0.2 s of silence, a moo rising from 107 Hz to 360 Hz by 2.6 s,
// then the bursts until 15.3 s, then silence.
std::vector<Control> sick_controls() {
  std::vector<Control> controls(kSickMooSamples);
  const std::vector<Burst> bursts = sick_bursts();
  for (std::size_t n = 0; n < controls.size(); ++n) {
    const double t = double(n) / kSampleRate;
    if (t < 0.2 || t >= 15.3) continue;
    if (t < 2.6) {
      double pitch = 107 + 253 * ease_out((t - 0.2) / 2.4);
      pitch *= 1.0 + 0.015 * std::sin(kTwoPi * 5.0 * t) + 0.008 * wobble(t, 9, 24);
      controls[n] = {pitch, 0.1 + 0.9 * ease_out((t - 0.2) / 1.2), ease_out((t - 0.2) / 0.8)};
      continue;
    }
    for (const Burst& b : bursts) {
      if (t >= b.start && t < b.end) controls[n] = burst_control(b, t);
    }
    if (controls[n].pitch == 0) controls[n] = {controls[n - 1].pitch, 0.12, 0.75};  // in a dip
    controls[n].level *= 1.0 - ramp(15.15, 15.3, t);
  }
  return controls;
}

std::uint8_t to_unsigned8(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + v), long{kClipLow}, long{kClipHigh}));
}

// The rising moo keeps a fixed loudness; the bursts from 2.6 s get burst_gain.
std::vector<std::uint8_t> quantise_sick(const std::vector<double>& voice, const std::vector<double>& hiss,
                                        double burst_gain) {
  constexpr double kRiseGain = 66.0;
  std::vector<std::uint8_t> out(voice.size());
  for (std::size_t n = 0; n < voice.size(); ++n) {
    const double gain = kRiseGain + (burst_gain - kRiseGain) * ramp(2.45, 2.6, double(n) / kSampleRate);
    out[n] = to_unsigned8(voice[n] * gain + hiss[n]);
  }
  return out;
}

std::size_t count_clipped(const std::vector<std::uint8_t>& samples) {
  return static_cast<std::size_t>(
      std::count_if(samples.begin(), samples.end(), [](std::uint8_t s) { return s == kClipLow || s == kClipHigh; }));
}

}  // namespace

std::vector<std::int16_t> normal_moo() {
  std::vector<double> voice = render_voice(normal_controls(), {1.0, 0.35, 0x3003});
  const double voice_peak = peak_of(voice);
  Prng hiss(0x4004);
  for (double& s : voice) s = s / voice_peak * kNormalMooPeak + 1.2 * hiss.gaussish();  // near-silent floor
  const double k = kNormalMooPeak / peak_of(voice);
  std::vector<std::int16_t> out(voice.size());
  for (std::size_t n = 0; n < voice.size(); ++n) out[n] = static_cast<std::int16_t>(std::lround(voice[n] * k));
  return out;
}

std::vector<std::uint8_t> sick_moo() {
  const std::vector<Control> controls = sick_controls();
  std::vector<double> voice = render_voice(controls, {0.7, 0.5, 0x5005});
  const auto rise_end = static_cast<std::size_t>(2.6 * kSampleRate);
  double rise_peak = 0;
  for (std::size_t n = 0; n < rise_end; ++n) rise_peak = std::max(rise_peak, std::abs(voice[n]));
  for (double& s : voice) s /= rise_peak;  // the rising moo peaks at 1
  Prng hiss_source(0x6006);
  std::vector<double> hiss(voice.size());
  for (double& h : hiss) h = 0.35 * hiss_source.gaussish();
  // Find the burst loudness that flattens about the target number of samples at the clip levels.
  double lo = 10, hi = 1000;
  for (int i = 0; i < 40; ++i) {
    const double mid = 0.5 * (lo + hi);
    (count_clipped(quantise_sick(voice, hiss, mid)) < kSickMooClippedTarget ? lo : hi) = mid;
  }
  return quantise_sick(voice, hiss, hi);
}

}  // namespace quorvana_media
