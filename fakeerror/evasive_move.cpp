// The seed and the two draws of the evasive move.
#include "fakeerror/evasive_move.h"

namespace fakeerror {

std::uint32_t milliseconds_since_midnight(const forms::TimeOfDay& t) {
  return ((static_cast<std::uint32_t>(t.hour) * 60u + static_cast<std::uint32_t>(t.minute)) * 60u +
          static_cast<std::uint32_t>(t.second)) *
             1000u +
         static_cast<std::uint32_t>(t.millisecond);
}

forms::Point evasive_place(std::uint32_t seed) {
  forms::RandomSource r;
  r.seed(seed);
  const int left = draw_left(r);
  const int top = draw_top(r);
  return {left, top};
}

}  // namespace fakeerror
