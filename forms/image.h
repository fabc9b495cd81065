// Image: decoded pixels, 32-bit 0xAARRGGBB, top row first. Every picture the
// runtime shows (photographs, icons, glyphs, the warning sign) ends up as one.
#pragma once

#include <cstdint>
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

constexpr std::uint32_t argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}

}  // namespace forms
