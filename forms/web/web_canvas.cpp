// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Drawing through the canvas 2D context.
#include "forms/web/web_canvas.h"

#include <string>

// The page side, in web_canvas.js.
extern "C" {
void forms_web_begin_paint();
void forms_web_end_paint();
void forms_web_clip(int x, int y, int w, int h);
void forms_web_fill(int x, int y, int w, int h, int rgb);
void forms_web_add_image(int id, const std::uint8_t* rgba, int w, int h);
void forms_web_draw_image(int id, int x, int y);
void forms_web_draw_text(const char* css_font, const char* text, int length, int x, int baseline, int rgb);
}

namespace forms::web {

// Gives four bytes per pixel in the image's order. A pixel of 0x80102030 becomes 0x10, 0x20, 0x30,
// 255; with a top byte of 0x7F the last byte is 0 instead.
std::vector<std::uint8_t> canvas_pixels(const Image& image) {
  std::vector<std::uint8_t> rgba(image.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (const std::uint32_t p : image.pixels) {
    *out++ = static_cast<std::uint8_t>(p >> 16);
    *out++ = static_cast<std::uint8_t>(p >> 8);
    *out++ = static_cast<std::uint8_t>(p);
    *out++ = (p >> 24) >= 128 ? 255 : 0;
  }
  return rgba;
}

// The pixels' address alone identifies an image and the contents are never compared, so a buffer
// must stay in place and unchanged once drawn.
int ImageCache::id_for(const Image& image) {
  const void* key = image.pixels.data();
  if (auto it = ids_.find(key); it != ids_.end()) return it->second;
  // Entries are never removed, so the count plus one is always an unused id; the first is 1.
  const int id = static_cast<int>(ids_.size()) + 1;
  // The converted bytes are a temporary that dies with this statement, so the page has to copy
  // them during the call.
  forms_web_add_image(id, canvas_pixels(image).data(), image.width, image.height);
  return ids_[key] = id;
}

ContextCanvas::ContextCanvas(FontMetrics& fonts, ImageCache& images) : fonts_(fonts), images_(images) {
  forms_web_begin_paint();
}

ContextCanvas::~ContextCanvas() { forms_web_end_paint(); }

void ContextCanvas::set_clip(Rect clip) { forms_web_clip(clip.x, clip.y, clip.width, clip.height); }

void ContextCanvas::fill(Rect r, Color c) {
  if (!r.empty()) forms_web_fill(r.x, r.y, r.width, r.height, static_cast<int>(classic_color(c) & 0xFFFFFF));
}

void ContextCanvas::draw_image(const Image& image, Point at) {
  if (image.empty()) return;
  forms_web_draw_image(images_.id_for(image), at.x, at.y);
}

void ContextCanvas::draw_text(const Font& font, std::string_view text, Point at, Color color) {
  if (text.empty()) return;
  // The page draws from the baseline, while `at` is the text's top, hence the added ascent. The
  // length goes along because a string_view need not end in a null.
  forms_web_draw_text(fonts_.css_font(font).c_str(), text.data(), static_cast<int>(text.size()), at.x,
                      at.y + fonts_.ascent(font), static_cast<int>(classic_color(color) & 0xFFFFFF));
}

}  // namespace forms::web
