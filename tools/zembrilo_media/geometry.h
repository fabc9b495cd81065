// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// geometry.h: distances measured from pixel centres, used to draw strokes,
// rings and discs onto small canvases.
#pragma once

#include <algorithm>
#include <cmath>

namespace zembrilo_media {

struct Point {
  double x, y;
};

inline Point pixel_centre(int x, int y) { return {x + 0.5, y + 0.5}; }

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where p falls along the line a-b: 0 level with a, 1 level with b.
inline double along_line(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

// The same, clamped to the segment a-b.
inline double along_segment(Point p, Point a, Point b) { return std::clamp(along_line(p, a, b), 0.0, 1.0); }

inline double distance_to_segment(Point p, Point a, Point b) {
  const double t = along_segment(p, a, b);
  return distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

// Signed distance of p from the line through a and b: positive to the right
// of the direction a -> b (with y growing downwards).
inline double side_of_line(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return (dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
}

}  // namespace zembrilo_media
