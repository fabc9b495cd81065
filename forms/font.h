// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Font: a face and a height the way the desktop states it. A negative height is
// the character height in pixels (without internal leading); description units
// in points convert at 96 dots per inch.
#pragma once

#include <cmath>
#include <string_view>

namespace forms {

struct Font {
  std::string_view face = "MS Sans Serif";
  int height = -11;  // pixels; negative: character height
  int weight = 400;  // 400 regular, 700 bold
  bool italic = false;
  bool underline = false;
  bool strike_out = false;

  bool bold() const { return weight >= 600; }
  int pixel_size() const { return height < 0 ? -height : height; }
  bool operator==(const Font&) const = default;
};

// Height for a size in points at the given density, rounded to the nearest pixel.
inline int height_for_points(double points, int dpi = 96) {
  return -static_cast<int>(std::lround(points * dpi / 72.0));
}

inline Font font_in_points(std::string_view face, double points, int weight = 400) {
  return Font{face, height_for_points(points), weight};
}

}  // namespace forms
