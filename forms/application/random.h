// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The program-wide random source: a 32-bit linear congruential generator whose
// draws depend only on its state. randomize() sets the state, random_below()
// advances it and maps it evenly onto 0..n-1.
#pragma once

#include <cstdint>

namespace forms {

class RandomSource {
 public:
  void seed(std::uint32_t state) { state_ = state; }
  std::uint32_t state() const { return state_; }
  // A whole number from 0 to n - 1 (0 when n is 0).
  std::uint32_t below(std::uint32_t n);

 private:
  std::uint32_t state_ = 0;
};

// The one generator the program shares.
RandomSource& random_source();

inline void randomize(std::uint32_t seed) { random_source().seed(seed); }
inline std::uint32_t random_below(std::uint32_t n) { return random_source().below(n); }

}  // namespace forms
