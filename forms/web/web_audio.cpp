// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Playing sounds and the beep with Web Audio.
#include "forms/web/web_audio.h"

#include <string>

#include "forms/look/alert_sound.h"

// The page side, in web_audio.js.
extern "C" {
void forms_web_audio_listen();
int forms_web_audio_ready(int create);
int forms_web_make_buffer(int id, const std::uint8_t* data, int frames, int bits, int rate);
void forms_web_start_buffer(int id);
void forms_web_audio_stop();
}

namespace forms::web {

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
    if (forms_web_make_buffer(id, sound.data.data(), static_cast<int>(sound.frame_count()), sound.bits_per_sample,
                              sound.samples_per_second) == 0)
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
