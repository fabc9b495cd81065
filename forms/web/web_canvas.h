// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Canvas over the window's 2D context. Images are turned into canvases of
// their own once, on first use, so a repaint only copies them.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "forms/platform.h"
#include "forms/web/web_fonts.h"

namespace forms::web {

// An image's pixels as a canvas holds them: RGBA bytes, alpha below 128 not
// drawn, the rest opaque. The page copies them as they are.
std::vector<std::uint8_t> canvas_pixels(const Image& image);

// The page-side copies of the images drawn so far, by the address of their pixels.
class ImageCache {
 public:
  int id_for(const Image& image);

 private:
  std::unordered_map<const void*, int> ids_;
};

// Draws onto the window's context; the context's state is restored at the end.
class ContextCanvas final : public Canvas {
 public:
  ContextCanvas(FontMetrics& fonts, ImageCache& images);
  ContextCanvas(const ContextCanvas&) = delete;
  ContextCanvas& operator=(const ContextCanvas&) = delete;
  ~ContextCanvas() override;

  void set_clip(Rect clip) override;
  void fill(Rect r, Color c) override;
  void draw_image(const Image& image, Point at) override;
  void draw_text(const Font& font, std::string_view text, Point at, Color color) override;

 private:
  FontMetrics& fonts_;
  ImageCache& images_;
};

}  // namespace forms::web
