// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The classic alert, for backends whose system has no alert sound of its own
// to play (the SDL and web backends): a short two-tone chime, made once.
#pragma once

#include "forms/sound.h"

namespace forms {

// 160 ms, signed 16-bit mono at 8000 Hz: 880 Hz then 660 Hz, each with a
// quick attack and an exponential decay. The samples live for the program.
PcmSound alert_sound();

}  // namespace forms
