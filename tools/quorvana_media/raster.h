// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// In-memory pictures for the media generators: a float painting canvas and
// the 8-bit RGB image that the file writers take.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorvana_media {

struct Color {
  double r = 0, g = 0, b = 0;
};

inline Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Color scale(Color c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline double smoothstep(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Float RGB canvas, rows top to bottom, channels 0..255.
struct Canvas {
  int width = 0, height = 0;
  std::vector<Color> px;
  Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  Color& at(int x, int y) { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x]; }
  const Color& at(int x, int y) const { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x]; }
  // Lays colour c over pixel (x, y) with coverage a in [0, 1]; ignores pixels outside.
  void blend(int x, int y, Color c, double a) {
    if (x < 0 || y < 0 || x >= width || y >= height || a <= 0.0) return;
    Color& p = at(x, y);
    p = mix(p, c, std::min(a, 1.0));
  }
};

// 8-bit RGB image, rows top to bottom, 3 bytes a pixel.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  Image(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) {}
  std::uint8_t* pixel(int x, int y) {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3];
  }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3];
  }
};

Image to_image(const Canvas& canvas);
Canvas to_canvas(const Image& image);
// Copy of the columns [x0, x0 + w) and rows [y0, y0 + h).
Image crop(const Image& image, int x0, int y0, int w, int h);
// Area-averaged reduction of a square crop to size x size.
Canvas reduce(const Image& image, int size);

}  // namespace quorvana_media
