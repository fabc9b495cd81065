// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Playing sounds and the beep with Web Audio.
#include "forms/web/web_audio.h"

#include <cstdint>
#include <string>
#include <vector>

#include "forms/look/alert_sound.h"

// The page side, in web_audio.js.
extern "C" {
void forms_web_audio_listen();
int forms_web_audio_ready(int create);
int forms_web_make_buffer(int id, const float* samples, int frames, int rate);
void forms_web_start_buffer(int id);
void forms_web_audio_stop();
}

namespace forms::web {

namespace {

// The sound's own samples as Web Audio takes them: 16-bit signed as s / 32768,
// 8-bit unsigned as (s - 128) / 128. Made here rather than by the page, whose
// loop over them runs cold on the click that first plays the sound.
std::vector<float> float_samples(const PcmSound& sound) {
  std::vector<float> out(sound.frame_count());
  const std::uint8_t* in = sound.data.data();
  if (sound.bits_per_sample == 8) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(in[i] - 128) / 128.0F;
  } else {
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto s = static_cast<std::int16_t>(in[2 * i] | (in[2 * i + 1] << 8));
      out[i] = static_cast<float>(s) / 32768.0F;
    }
  }
  return out;
}

}  // namespace

void AudioOutput::listen_for_gestures() { forms_web_audio_listen(); }

Status AudioOutput::play(const PcmSound& sound) {
  if (sound.channels != 1 || (sound.bits_per_sample != 8 && sound.bits_per_sample != 16))
    return fail("unsupported sound format");
  switch (forms_web_audio_ready(1)) {
    case 1:
      return fail("no sound output: this browser has no Web Audio");
    case 2:
      return fail("no sound output: the browser refused an audio context");
    default:
      break;
  }
  const void* key = sound.data.data();
  auto it = buffers_.find(key);
  if (it == buffers_.end()) {
    const int id = static_cast<int>(buffers_.size()) + 1;
    const std::vector<float> samples = float_samples(sound);
    if (forms_web_make_buffer(id, samples.data(), static_cast<int>(samples.size()), sound.samples_per_second) == 0)
      return fail("no sound output: the browser cannot play " + std::to_string(sound.samples_per_second) +
                  " samples per second");
    it = buffers_.emplace(key, id).first;
  }
  forms_web_start_buffer(it->second);
  return Status::success();
}

void AudioOutput::beep() {
  if (forms_web_audio_ready(0) != 0) return;  // no gesture yet, or no Web Audio: skipped
  (void)play(alert_sound());                  // a browser that cannot play it skips it too
}

void AudioOutput::stop() {
  forms_web_audio_stop();
  buffers_.clear();
}

}  // namespace forms::web
