// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Points, sizes, rectangles and colours in pixels, the units everything below
// the window description works in.
#pragma once

#include <algorithm>
#include <cstdint>

namespace forms {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  Rect offset(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  Rect inset(int d) const { return {x + d, y + d, width - 2 * d, height - 2 * d}; }
  bool operator==(const Rect&) const = default;
};

inline Rect intersect(Rect a, Rect b) {
  const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

inline Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// 0xAARRGGBB, as in Image.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}

// A system colour: not a value but a role (the desktop's index for it, in the
// low byte), which the backend draws in the colour the system gives that role.
// Plain colours are opaque (alpha 0xFF); a system colour's top byte is 0x80.
constexpr Color system_color(std::uint8_t index) { return 0x80000000u | index; }
constexpr bool is_system_color(Color c) { return (c >> 24) == 0x80u; }

// The system colours the classic look is drawn in.
namespace colors {
inline constexpr Color caption_blue = system_color(2);       // active caption
inline constexpr Color window_text = system_color(8);        // text in windows and dialogs
inline constexpr Color button_face = system_color(15);       // dialogs and buttons
inline constexpr Color button_shadow = system_color(16);     // the inner shadow of a 3-D edge
inline constexpr Color gray_text = system_color(17);         // disabled text
inline constexpr Color button_text = system_color(18);       // text on buttons
inline constexpr Color button_highlight = system_color(20);  // the lit side of a 3-D edge
inline constexpr Color dark_shadow = system_color(21);       // the outer shadow of a 3-D edge
}  // namespace colors

// The colour to draw: a plain colour as it is, a system colour as the classic
// desktop had it (button face (192, 192, 192), black text, ...).
constexpr Color classic_color(Color c) {
  if (!is_system_color(c)) return c;
  switch (c & 0xFFu) {
    case 2:
      return rgb(0, 0, 128);
    case 15:
      return rgb(192, 192, 192);
    case 16:
    case 17:
      return rgb(128, 128, 128);
    case 20:
      return rgb(255, 255, 255);
    default:  // text and the dark shadow
      return rgb(0, 0, 0);
  }
}

}  // namespace forms
