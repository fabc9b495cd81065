// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Canvas over an SDL surface (a window's surface), with cached images and
// rendered text so a repaint does no decoding and little rasterising.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "forms/platform.h"
#include "forms/sdl/sdl_fonts.h"
#include "forms/status.h"

namespace forms::sdl {

class SurfaceCache {
 public:
  SurfaceCache() = default;
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;
  ~SurfaceCache();

  SDL_Surface* image(const Image& image);
  // The image enlarged `scale` times by whole pixels (scale > 1).
  SDL_Surface* enlarged_image(const Image& image, int scale);
  SDL_Surface* text(FontCache& fonts, const Font& font, std::string_view text, Color color);

 private:
  std::unordered_map<const void*, SDL_Surface*> images_;
  std::map<std::pair<const void*, int>, SDL_Surface*> enlarged_;
  std::map<std::tuple<std::string, int, bool, bool, std::string, Color>, SDL_Surface*> texts_;
};

// Draws the layout's pixels `scale` times larger: every rectangle and position
// is multiplied by the scale, text is rasterised at scale times its size and
// images are enlarged by whole pixels. At scale 1 it draws the layout as is.
class SurfaceCanvas final : public Canvas {
 public:
  SurfaceCanvas(SDL_Surface* target, FontCache& fonts, SurfaceCache& cache, int scale = 1)
      : target_(target), fonts_(fonts), cache_(cache), scale_(scale) {}

  void set_clip(Rect clip) override;
  void fill(Rect r, Color c) override;
  void draw_image(const Image& image, Point at) override;
  void draw_text(const Font& font, std::string_view text, Point at, Color color) override;

 private:
  Font device_font(const Font& font, std::string_view text);

  SDL_Surface* target_;
  FontCache& fonts_;
  SurfaceCache& cache_;
  int scale_;
};

// `r` in a surface `scale` times the layout's size.
SDL_Rect device_rect(Rect r, int scale);

// Where a window's pixels are drawn: the window's own surface, or, for a
// window with more pixels than its size (high density on Wayland, where SDL
// makes the window's surface at the unscaled size), a surface of its size in
// pixels, shown through a renderer.
class WindowFrame {
 public:
  WindowFrame() = default;
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;
  ~WindowFrame() { release(); }

  // Draws into `window`'s surface, or through a renderer when `dense` (and a
  // renderer can be made). Fails when the window cannot be drawn into at all.
  Status attach(SDL_Window* window, bool dense);
  // The surface to draw the next frame into, or null (SDL_GetError says
  // why). `fresh` is set when it is new and holds nothing yet.
  SDL_Surface* surface(bool& fresh);
  // Shows the rectangles drawn since the last time.
  void present(const SDL_Rect* rects, int count);
  // Lets go of what it made for the window; before the window goes.
  void release();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* pixels_ = nullptr;
};

// An Image as a new ARGB surface (caller frees).
SDL_Surface* surface_from_image(const Image& image);

}  // namespace forms::sdl
