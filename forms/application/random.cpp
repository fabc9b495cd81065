// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The linear congruential generator behind the program-wide random source.
#include "forms/application/random.h"

namespace forms {

std::uint32_t RandomSource::below(std::uint32_t n) {
  state_ = state_ * 0x08088405u + 1u;
  // The high bits of state * n: every value below n gets an equal share of states.
  return static_cast<std::uint32_t>((std::uint64_t{state_} * n) >> 32);
}

RandomSource& random_source() {
  static RandomSource source;
  return source;
}

}  // namespace forms
