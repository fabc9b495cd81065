// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Playing PCM through an SDL audio device.
#include "forms/sdl/sdl_audio.h"

#include <cstring>

#include "forms/look/alert_sound.h"

namespace forms::sdl {

namespace {

// Plays one PCM sound at a time by letting SDL's audio thread pull samples straight from the
// caller's buffer. play() opens the device if needed, swaps the new sound in under the device lock
// and unpauses; fill() then advances position_ on the audio thread and posts one event when the
// frames run out. That event should lead to on_finished(), which closes the device. The bytes are
// borrowed, so they must stay alive until the sound is replaced or stop() returns.
constexpr int kRate = 8000;

}  // namespace

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::stop() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
  device_ = 0;
  data_ = nullptr;
  frames_ = position_ = 0;
}

Status AudioOutput::open_device() {
  if (device_ != 0) return Status::success();
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return fail(std::string("no sound output: ") + SDL_GetError());
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  want.callback = &AudioOutput::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // With no format changes allowed (the last 0), SDL converts for the hardware itself, so fill()
  // can rely on 16-bit mono at kRate. The device starts paused.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return fail(std::string("no sound device: ") + SDL_GetError());
  return Status::success();
}

Status AudioOutput::play(const PcmSound& sound) {
  if (sound.channels != 1 || sound.samples_per_second != kRate ||
      (sound.bits_per_sample != 8 && sound.bits_per_sample != 16))
    return fail("unsupported sound format");
  if (Status s = open_device(); !s.ok()) return s;
  SDL_LockAudioDevice(device_);
  data_ = sound.data.data();
  frames_ = sound.frame_count();
  position_ = 0;
  bits_ = sound.bits_per_sample;
  finished_posted_ = false;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
  return Status::success();
}

void AudioOutput::beep() {
  (void)play(alert_sound());  // no sound output: the beep is skipped
}

void AudioOutput::fill(void* self_ptr, Uint8* stream, int len) {
  auto* self = static_cast<AudioOutput*>(self_ptr);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t wanted = static_cast<std::size_t>(len) / 2;
  std::size_t n = 0;
  for (; n < wanted && self->position_ < self->frames_; ++n, ++self->position_) {
    if (self->bits_ == 8) {
      // Unsigned 8-bit sound is silent at 128: 128 becomes 0, 255 becomes 32512 and 0 becomes
      // -32768.
      out[n] = static_cast<std::int16_t>((self->data_[self->position_] - 128) * 256);
    } else {
      const std::uint8_t* p = self->data_ + 2 * self->position_;
      out[n] = static_cast<std::int16_t>(p[0] | (p[1] << 8));
    }
  }
  std::memset(out + n, 0, (wanted - n) * 2);
  if (self->position_ >= self->frames_ && !self->finished_posted_) {
    // Posted once per sound, as fill() keeps being called with silence afterwards. The device
    // cannot be closed here, because closing waits for this very thread.
    self->finished_posted_ = true;
    SDL_Event e{};
    e.type = self->finished_event_;
    SDL_PushEvent(&e);
  }
}

void AudioOutput::on_finished() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  // The event may have been queued before play() replaced the sound, so the position decides, not
  // the event.
  const bool idle = position_ >= frames_;
  SDL_UnlockAudioDevice(device_);
  if (!idle) return;  // a newer request is playing
  stop();
}

}  // namespace forms::sdl
