// Drawing onto SDL surfaces.
#include "forms/sdl/sdl_canvas.h"

#include <cstring>

namespace forms::sdl {

SDL_Surface* surface_from_image(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      row[x] = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;  // alpha below 128 is not drawn
    }
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

SurfaceCache::~SurfaceCache() {
  for (auto& [k, s] : images_) SDL_FreeSurface(s);
  for (auto& [k, s] : texts_) SDL_FreeSurface(s);
}

SDL_Surface* SurfaceCache::image(const Image& image) {
  const void* key = image.pixels.data();
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  return images_[key] = surface_from_image(image);
}

SDL_Surface* SurfaceCache::text(FontCache& fonts, const Font& font, std::string_view text, Color color) {
  auto key = std::make_tuple(std::string(font.face), font.height, font.bold(), font.italic, std::string(text), color);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  SDL_Surface* s = nullptr;
  if (TTF_Font* f = fonts.get(font)) {
    const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
    s = TTF_RenderUTF8_Blended(f, std::get<4>(key).c_str(), c);
  }
  return texts_[std::move(key)] = s;
}

void SurfaceCanvas::set_clip(Rect clip) {
  const SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
  SDL_SetClipRect(target_, &r);
}

void SurfaceCanvas::fill(Rect r, Color c) {
  const SDL_Rect rect{r.x, r.y, r.width, r.height};
  SDL_FillRect(
      target_, &rect,
      SDL_MapRGB(target_->format, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c)));
}

namespace {

bool opaque(const Image& image) {
  for (const std::uint32_t p : image.pixels)
    if ((p >> 24) != 0xFF) return false;
  return true;
}

}  // namespace

void SurfaceCanvas::draw_image(const Image& image, Point at) {
  if (image.empty()) return;
  SDL_Rect dst{at.x, at.y, image.width, image.height};
  if (opaque(image)) {
    // An opaque image is already in a surface format: blit its own pixels,
    // through a surface made for this one blit (it owns nothing).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s != nullptr) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, target_, &dst);
      SDL_FreeSurface(s);
      return;
    }
  }
  if (SDL_Surface* s = cache_.image(image)) SDL_BlitSurface(s, nullptr, target_, &dst);
}

void SurfaceCanvas::draw_text(const Font& font, std::string_view text, Point at, Color color) {
  if (text.empty()) return;
  if (SDL_Surface* s = cache_.text(fonts_, font, text, color)) {
    SDL_Rect dst{at.x, at.y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, target_, &dst);
  }
}

}  // namespace forms::sdl
