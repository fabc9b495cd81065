// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Sound output for the SDL backend. One device, opened on the first request
// (so a program that never plays needs no sound device) as signed 16-bit mono
// at 8000 samples per second; 8-bit sounds are widened on the fly. A new
// request replaces the sound that is playing. When a sound ends the device is
// closed again, so an idle program keeps no audio thread busy.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "forms/sound.h"
#include "forms/status.h"

namespace forms::sdl {

class AudioOutput {
 public:
  AudioOutput() : finished_event_(SDL_RegisterEvents(1)) {}
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  Status play(const PcmSound& sound);
  void beep();
  // Stops the sound and closes the device; when it returns the audio thread
  // has ended and nothing reads the sound's bytes any more.
  void stop();
  // Call on the event `finished_event()`: closes the device if nothing plays.
  void on_finished();
  Uint32 finished_event() const { return finished_event_; }

 private:
  Status open_device();
  static void fill(void* self, Uint8* stream, int len);

  const Uint32 finished_event_;  // the event type it posts, its own
  SDL_AudioDeviceID device_ = 0;
  // Guarded by the device lock.
  const std::uint8_t* data_ = nullptr;
  std::size_t frames_ = 0;
  std::size_t position_ = 0;
  int bits_ = 16;
  bool finished_posted_ = false;
};

}  // namespace forms::sdl
