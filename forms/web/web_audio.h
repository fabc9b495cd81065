// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Sound for the browser backend, through Web Audio. A page may start sound
// only after a user gesture: the audio context is made once the page is idle
// after the window opens (on the first gesture where the engine says it
// could not start before one) and resumed by the first click, tap or key
// press; until then beeps are skipped silently, as without a sound device.
// A sound plays from an AudioBuffer holding its own samples at its own rate,
// made once per sound (its samples converted here); a new request stops the
// sound that plays. No Web Audio at all makes play() fail.
#pragma once

#include <unordered_map>

#include "forms/sound.h"
#include "forms/status.h"

namespace forms::web {

class AudioOutput {
 public:
  // Makes the audio context when the page is idle, and the page's next
  // gesture resume it (or make it).
  void listen_for_gestures();
  Status play(const PcmSound& sound);
  void beep();
  void stop();  // stops what plays and releases the audio context

 private:
  std::unordered_map<const void*, int> buffers_;  // page-side buffers by sample address
};

}  // namespace forms::web
