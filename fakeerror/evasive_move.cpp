// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The seed of the evasive move.
#include "fakeerror/evasive_move.h"

namespace fakeerror {

std::uint32_t milliseconds_since_midnight(const forms::TimeOfDay& t) {
  return ((static_cast<std::uint32_t>(t.hour) * 60u + static_cast<std::uint32_t>(t.minute)) * 60u +
          static_cast<std::uint32_t>(t.second)) *
             1000u +
         static_cast<std::uint32_t>(t.millisecond);
}

}  // namespace fakeerror
