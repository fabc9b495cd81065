// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Drawing onto SDL surfaces.
#include "forms/sdl/sdl_canvas.h"

#include <cstring>
#include <string>

#include "forms/look/device_text.h"

namespace forms::sdl {

// Turns layout-sized rectangles, images and text into pixels on SDL surfaces, multiplied by a
// whole-number scale, and shows them in a window. SurfaceCanvas draws from the surfaces that
// SurfaceCache makes on first use and owns until it is destroyed, so its users blit them but must
// not free them. WindowFrame provides the surface to draw on: for a frame, surface() comes first,
// then the drawing, then present() with the rectangles that changed.
SDL_Surface* surface_from_image(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      // Alpha ends up as all or nothing: 0x80 becomes 0xFF with the colour kept, while 0x7F turns
      // the whole pixel into 0. The blend mode set below then either replaces the target pixel or
      // leaves it alone.
      row[x] = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;  // alpha below 128 is not drawn
    }
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

SDL_Rect device_rect(Rect r, int scale) { return {r.x * scale, r.y * scale, r.width * scale, r.height * scale}; }

SurfaceCache::~SurfaceCache() {
  for (auto& [k, s] : images_) SDL_FreeSurface(s);
  for (auto& [k, s] : enlarged_) SDL_FreeSurface(s);
  for (auto& [k, s] : texts_) SDL_FreeSurface(s);
}

// The key is the address of the pixels, not their content, so an image passed here must keep its
// pixels in place and unchanged for as long as the cache lives. A null from a failed conversion is
// stored as well and is not tried again.
SDL_Surface* SurfaceCache::image(const Image& image) {
  const void* key = image.pixels.data();
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  return images_[key] = surface_from_image(image);
}

SDL_Surface* SurfaceCache::enlarged_image(const Image& image, int scale) {
  const std::pair<const void*, int> key{image.pixels.data(), scale};
  if (auto it = enlarged_.find(key); it != enlarged_.end()) return it->second;
  return enlarged_[key] = surface_from_image(enlarged(image, scale));
}

SDL_Surface* SurfaceCache::text(FontCache& fonts, const Font& font, std::string_view text, Color color) {
  // Mapped before the key is built, so colours that classic_color() makes equal share one rendered
  // surface.
  color = classic_color(color);
  auto key = std::make_tuple(std::string(font.face), font.height, font.bold(), font.italic, std::string(text), color);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  SDL_Surface* s = nullptr;
  if (TTF_Font* f = fonts.get(font)) {
    const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
    // The text is taken from the key because SDL_ttf needs a terminated string, which a
    // string_view does not promise. A missing font or a failed rendering leaves null, which is
    // cached and drawn as nothing.
    s = TTF_RenderUTF8_Blended(f, std::get<4>(key).c_str(), c);
  }
  return texts_[std::move(key)] = s;
}

void SurfaceCanvas::set_clip(Rect clip) {
  const SDL_Rect r = device_rect(clip, scale_);
  SDL_SetClipRect(target_, &r);
}

void SurfaceCanvas::fill(Rect r, Color c) {
  c = classic_color(c);
  const SDL_Rect rect = device_rect(r, scale_);
  SDL_FillRect(
      target_, &rect,
      SDL_MapRGB(target_->format, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c)));
}

namespace {

// Stops at the first pixel that is not fully opaque; a single one sends the image through the
// cached, thresholded copy instead.
bool opaque(const Image& image) {
  for (const std::uint32_t p : image.pixels)
    if ((p >> 24) != 0xFF) return false;
  return true;
}

}  // namespace

void SurfaceCanvas::draw_image(const Image& image, Point at) {
  if (image.empty()) return;
  if (scale_ > 1) {
    SDL_Rect dst = device_rect({at.x, at.y, image.width, image.height}, scale_);
    if (SDL_Surface* s = cache_.enlarged_image(image, scale_)) SDL_BlitSurface(s, nullptr, target_, &dst);
    return;
  }
  SDL_Rect dst{at.x, at.y, image.width, image.height};
  if (opaque(image)) {
    // An opaque image is already in a surface format: blit its own pixels,
    // through a surface made for this one blit (it owns nothing).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s != nullptr) {
      // A surface with an alpha channel blends by default; with every alpha at 0xFF a plain copy
      // gives the same pixels for less work.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, target_, &dst);
      SDL_FreeSurface(s);
      return;
    }
  }
  if (SDL_Surface* s = cache_.image(image)) SDL_BlitSurface(s, nullptr, target_, &dst);
}

// Picks the font for the scaled surface; the callback measures the text in each candidate with the
// same FontCache that later renders it, so the widths compared are those drawn.
Font SurfaceCanvas::device_font(const Font& font, std::string_view text) {
  return device_font_within(font, scale_, [&](const Font& f) { return fonts_.text_size(f, text).width; });
}

void SurfaceCanvas::draw_text(const Font& font, std::string_view text, Point at, Color color) {
  if (text.empty()) return;
  if (SDL_Surface* s = cache_.text(fonts_, device_font(font, text), text, color)) {
    // Only the position is scaled. The surface was rasterised with the device font, so its width
    // and height are already in device pixels.
    SDL_Rect dst{at.x * scale_, at.y * scale_, s->w, s->h};
    SDL_BlitSurface(s, nullptr, target_, &dst);
  }
}

Status WindowFrame::attach(SDL_Window* window, bool dense) {
  window_ = window;
  if (dense) renderer_ = SDL_CreateRenderer(window, -1, 0);
  // Without a renderer the window's own surface still shows everything, unscaled.
  if (renderer_ == nullptr && SDL_GetWindowSurface(window) == nullptr)
    return fail(std::string("cannot draw into the window: ") + SDL_GetError());
  return Status::success();
}

SDL_Surface* WindowFrame::surface(bool& fresh) {
  fresh = false;
  if (renderer_ == nullptr) return SDL_GetWindowSurface(window_);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
  // Kept as long as the output size stays the same, so pixels drawn in earlier frames are still
  // there and only changed parts need drawing. After a size change both buffers are remade and
  // `fresh` tells the caller to draw everything.
  if (pixels_ != nullptr && pixels_->w == w && pixels_->h == h) return pixels_;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  pixels_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (texture_ == nullptr || pixels_ == nullptr) return nullptr;
  fresh = true;
  return pixels_;
}

void WindowFrame::present(const SDL_Rect* rects, int count) {
  if (renderer_ == nullptr) {
    SDL_UpdateWindowSurfaceRects(window_, rects, count);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    // Address of the rectangle's first pixel, at 4 bytes each: with a pitch of 400, a rectangle at
    // x 10, y 2 starts at byte 2 * 400 + 10 * 4 = 840. The full pitch is passed on so that each
    // further row is found.
    const auto* at = static_cast<const std::uint8_t*>(pixels_->pixels) + r.y * pixels_->pitch + r.x * 4;
    SDL_UpdateTexture(texture_, &r, at, pixels_->pitch);
  }
  // The renderer's buffer is undefined after a present: the whole frame goes every time.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// The texture goes before its renderer, since destroying a renderer also frees its textures. The
// pointers are cleared so that the destructor can call this again after an explicit release
// without freeing twice.
void WindowFrame::release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  pixels_ = nullptr;
  renderer_ = nullptr;
}

}  // namespace forms::sdl
