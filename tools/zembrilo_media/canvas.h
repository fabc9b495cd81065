// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// canvas.h: a small picture of palette indices (one per pixel, top row first),
// with an optional opacity mask for the icon.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrilo_media {

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t fill)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
  // Every pixel's index, top row first, as the bitmap writers take them.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Pixels outside the canvas are ignored, so shapes may be drawn partly off it.
  void set(int x, int y, std::uint8_t colour) {
    if (contains(x, y)) pixels_[index(x, y)] = colour;
  }
  void fill_row(int y, int x_first, int x_last, std::uint8_t colour) {
    for (int x = x_first; x <= x_last; ++x) set(x, y, colour);
  }
  void fill_rect(int x_first, int y_first, int x_last, int y_last, std::uint8_t colour) {
    for (int y = y_first; y <= y_last; ++y) fill_row(y, x_first, x_last, colour);
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

// A picture whose pixels are either shown or see-through (the icon's mask).
struct MaskedCanvas {
  Canvas image;
  std::vector<bool> opaque;  // one per pixel, top row first

  bool is_opaque(int x, int y) const { return opaque[static_cast<std::size_t>(y * image.width() + x)]; }
};

}  // namespace zembrilo_media
