// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Where btnNao jumps: a function of the time of day alone. The random source
// is seeded with the milliseconds since midnight UTC, then one draw gives the
// left edge and a second one the top edge.
#pragma once

#include <cstdint>

#include "forms/application/random.h"
#include "forms/platform.h"

namespace fakeerror {

inline constexpr std::uint32_t kLeftChoices = 428;  // left edges 2..429
inline constexpr std::uint32_t kTopChoices = 138;   // top edges 2..139
inline constexpr int kEdgeMargin = 2;

// ((h * 60 + m) * 60 + s) * 1000 + ms: 0 at midnight, at most 86,399,999.
std::uint32_t milliseconds_since_midnight(const forms::TimeOfDay& t);

inline int draw_left(forms::RandomSource& r) { return static_cast<int>(r.below(kLeftChoices)) + kEdgeMargin; }
inline int draw_top(forms::RandomSource& r) { return static_cast<int>(r.below(kTopChoices)) + kEdgeMargin; }

}  // namespace fakeerror
