// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Sound output for the Win32 backend through waveOut: the samples are handed
// to the device where they lie (8-bit unsigned or 16-bit signed mono PCM, 8000
// samples per second), with no copy. A new request stops the sound that is
// playing. The device is opened per request and closed again when the sound
// ends (MM_WOM_DONE to the notification window), so an idle program holds no
// device. No device at all (waveOutGetNumDevs() == 0) or one that will not
// open is a failure that says so.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <mmsystem.h>

#include "forms/sound.h"
#include "forms/status.h"

namespace forms::win32 {

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() { stop(); }

  // Where MM_WOM_DONE goes; without a window the device stays open until the next request.
  void notify(HWND window) { window_ = window; }
  Status play(const PcmSound& sound);
  void stop();
  // Call on MM_WOM_DONE: closes the device once the current sound has ended.
  void on_done();

 private:
  HWND window_ = nullptr;
  HWAVEOUT device_ = nullptr;
  WAVEHDR header_{};
};

}  // namespace forms::win32
