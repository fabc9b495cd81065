// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Paints the loudspeaker: magnet and cone as one outlined yellow shape, and
// three grey arcs of sound in front of it.
#include "loudspeaker.h"

#include <cmath>

namespace quorvana_media {

namespace {

// Signed distance to the speaker body: a box for the magnet joined to a trapezoid for the cone.
double body_distance(double x, double y) {
  const double magnet = std::max(std::abs(x - 7.5) - 3.5, std::abs(y - 16.0) - 4.0);
  const double half_height = 4.0 + (x - 11.0) * (7.0 / 7.0);  // widens from 4 to 11 between x 11 and 18
  const double cone = std::max({11.0 - x, x - 18.0, std::abs(y - 16.0) - half_height});
  return std::min(magnet, cone);
}

double arc_distance(double x, double y, double radius) {
  const double dx = x - 17.0, dy = y - 16.0;
  if (dx <= 0 || std::abs(dy) > dx * 1.1) return 1e9;
  return std::abs(std::hypot(dx, dy) - radius) - 0.7;
}

}  // namespace

Image paint_loudspeaker() {
  Canvas c(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      c.at(x, y) = {255, 255, 255};
      for (double r : {5.5, 9.5, 13.5}) {
        c.blend(x, y, {128, 128, 128}, std::clamp(0.5 - arc_distance(px, py, r), 0.0, 1.0));
      }
      const double d = body_distance(px, py);
      c.blend(x, y, {0, 0, 0}, std::clamp(0.5 - (d - 0.6), 0.0, 1.0));
      c.blend(x, y, {255, 224, 0}, std::clamp(0.5 - (d + 0.6), 0.0, 1.0));
    }
  }
  return to_image(c);
}

}  // namespace quorvana_media
