// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// glyphs.cpp: a green check mark for Yes and a red no-entry sign for No, each
// with a greyed twin drawn the classic way: the shape in grey over a white copy
// shifted one pixel down and right.
#include "glyphs.h"

#include "geometry.h"

namespace zembrilo_media {
namespace {

constexpr int kSize = 18;

Canvas draw_check_mark() {
  Canvas c(kSize, kSize, kGlyphTransparent);
  const Point knee{7.0, 13.5}, left_tip{2.5, 8.5}, right_tip{15.5, 3.0};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Point p = pixel_centre(x, y);
      const double d = std::min(distance_to_segment(p, left_tip, knee), distance_to_segment(p, knee, right_tip));
      if (d <= 1.8) c.set(x, y, d <= 1.1 ? kGreen : kDarkGreen);
    }
  }
  return c;
}

Canvas draw_no_entry_sign() {
  Canvas c(kSize, kSize, kGlyphTransparent);
  const Point centre{9.0, 9.0};
  const Point bar_start{3.0, 3.0}, bar_end{15.0, 15.0};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Point p = pixel_centre(x, y);
      const double r = distance(p, centre);
      const bool ring = r <= 8.1 && r >= 5.6;
      const bool bar = r < 6.0 && distance_to_segment(p, bar_start, bar_end) <= 1.5;
      if (ring || bar) c.set(x, y, kRed);
    }
  }
  return c;
}

Canvas grey_twin(const Canvas& normal) {
  Canvas c(kSize, kSize, kGlyphTransparent);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (normal.at(x, y) != kGlyphTransparent) c.set(x + 1, y + 1, kWhite);
    }
  }
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (normal.at(x, y) != kGlyphTransparent) c.set(x, y, kGrey);
    }
  }
  return c;
}

void paste(Canvas& target, const Canvas& source, int left) {
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) target.set(left + x, y, source.at(x, y));
  }
}

}  // namespace

Canvas draw_glyph_pair(Glyph glyph) {
  const Canvas normal = glyph == Glyph::kYes ? draw_check_mark() : draw_no_entry_sign();
  Canvas pair(2 * kSize, kSize, kGlyphTransparent);
  paste(pair, normal, 0);
  paste(pair, grey_twin(normal), kSize);
  return pair;
}

}  // namespace zembrilo_media
