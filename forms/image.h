// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Image: decoded pixels, 32-bit 0xAARRGGBB, top row first. Every picture the
// runtime shows (photographs, icons, glyphs, the warning sign) ends up as one.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace forms {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, row-major, top row first

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// An icon: the same picture at one or more sizes.
struct Icon {
  std::vector<Image> images;  // in the order stored
};

// The image whose width is nearest `size` (the larger one on a tie); nullptr for an empty icon.
inline const Image* nearest_image(const Icon& icon, int size) {
  const Image* best = nullptr;
  for (const Image& image : icon.images) {
    const int distance = std::abs(image.width - size);
    const int best_distance = best == nullptr ? 0 : std::abs(best->width - size);
    if (best == nullptr || distance < best_distance || (distance == best_distance && image.width > best->width))
      best = &image;
  }
  return best;
}

// The image enlarged by whole pixels: each source pixel becomes a block of
// factor x factor pixels, never smoothed (a factor below 2 copies it).
inline Image enlarged(const Image& image, int factor) {
  if (factor < 2 || image.empty()) return image;
  Image out{image.width * factor, image.height * factor, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.at(x / factor, y / factor));
  return out;
}

constexpr std::uint32_t argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}

}  // namespace forms
