// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Conversions between the float canvas and 8-bit images, cropping and reduction.
#include "raster.h"

#include <cmath>

namespace quorvana_media {

namespace {
std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }
}  // namespace

Image to_image(const Canvas& canvas) {
  Image img(canvas.width, canvas.height);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const Color& c = canvas.at(x, y);
      std::uint8_t* p = img.pixel(x, y);
      p[0] = to_byte(c.r);
      p[1] = to_byte(c.g);
      p[2] = to_byte(c.b);
    }
  }
  return img;
}

Canvas to_canvas(const Image& image) {
  Canvas c(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      c.at(x, y) = {double(p[0]), double(p[1]), double(p[2])};
    }
  }
  return c;
}

// The rectangle must lie wholly inside the source, as nothing here checks or clips it.
Image crop(const Image& image, int x0, int y0, int w, int h) {
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* s = image.pixel(x0 + x, y0 + y);
      std::uint8_t* d = out.pixel(x, y);
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  }
  return out;
}

// Each target pixel averages the source area it covers, partial pixels weighted.
Canvas reduce(const Image& image, int size) {
  Canvas out(size, size);
  const double sx = double(image.width) / size, sy = double(image.height) / size;
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      const double x0 = tx * sx, x1 = x0 + sx, y0 = ty * sy, y1 = y0 + sy;
      Color sum;
      double weight = 0.0;
      // The upper bound is capped at the image height in case rounding pushes y1 just past the
      // last row.
      for (int y = int(y0); y < std::min(int(std::ceil(y1)), image.height); ++y) {
        const double wy = std::min(y1, y + 1.0) - std::max(y0, double(y));
        for (int x = int(x0); x < std::min(int(std::ceil(x1)), image.width); ++x) {
          // Shrinking 5 columns to 2 makes sx 2.5, so target column 0 takes columns 0 and 1 whole
          // and column 2 with weight 0.5, leaving its other half to target column 1.
          const double w = wy * (std::min(x1, x + 1.0) - std::max(x0, double(x)));
          const std::uint8_t* p = image.pixel(x, y);
          sum = {sum.r + w * p[0], sum.g + w * p[1], sum.b + w * p[2]};
          weight += w;
        }
      }
      out.at(tx, ty) = scale(sum, 1.0 / weight);
    }
  }
  return out;
}

}  // namespace quorvana_media
