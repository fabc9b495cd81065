// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// MemoryCanvas: a Canvas drawing into an Image in memory, with clipping, for
// tests and benchmarks that look at painted pixels without a display. Text is
// drawn as a solid block of its measured size in the text colour.
#pragma once

#include <algorithm>

#include "forms/image.h"
#include "forms/platform.h"

namespace testing_support {

class MemoryCanvas : public forms::Canvas {
 public:
  MemoryCanvas(int width, int height, forms::TextMetrics& metrics) : metrics_(metrics) {
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    clip_ = {0, 0, width, height};
  }

  forms::Image image;
  long long pixels_written = 0;

  void set_clip(forms::Rect clip) override { clip_ = forms::intersect(clip, {0, 0, image.width, image.height}); }

  void fill(forms::Rect r, forms::Color c) override {
    const forms::Rect a = forms::intersect(r, clip_);
    for (int y = a.y; y < a.bottom(); ++y) {
      auto* row = &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
      std::fill(row + a.x, row + a.right(), c);
    }
    pixels_written += static_cast<long long>(std::max(0, a.width)) * std::max(0, a.height);
  }

  void draw_image(const forms::Image& src, forms::Point at) override {
    const forms::Rect a = forms::intersect({at.x, at.y, src.width, src.height}, clip_);
    for (int y = a.y; y < a.bottom(); ++y)
      for (int x = a.x; x < a.right(); ++x) {
        const std::uint32_t p = src.at(x - at.x, y - at.y);
        if ((p >> 24) >= 128) put(x, y, p | 0xFF000000u);
      }
  }

  void draw_text(const forms::Font& font, std::string_view text, forms::Point at, forms::Color color) override {
    const forms::Size s = metrics_.text_size(font, text);
    fill({at.x, at.y, s.width, s.height}, color);
  }

  std::uint32_t at(int x, int y) const { return image.at(x, y); }

 private:
  void put(int x, int y, std::uint32_t p) {
    image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] = p;
    ++pixels_written;
  }

  forms::TextMetrics& metrics_;
  forms::Rect clip_;
};

}  // namespace testing_support
