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

// The classic desktop's system colours.
namespace colors {
inline constexpr Color button_face = rgb(192, 192, 192);
inline constexpr Color button_highlight = rgb(255, 255, 255);
inline constexpr Color button_shadow = rgb(128, 128, 128);
inline constexpr Color dark_shadow = rgb(0, 0, 0);
inline constexpr Color window_text = rgb(0, 0, 0);
inline constexpr Color gray_text = rgb(128, 128, 128);
inline constexpr Color caption_blue = rgb(0, 0, 128);
}  // namespace colors

}  // namespace forms
