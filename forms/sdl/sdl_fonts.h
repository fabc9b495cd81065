// Fonts for the SDL backend: desktop face names mapped to installed faces
// through fontconfig, opened with SDL_ttf at the wanted pixel size, cached.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "forms/platform.h"

namespace forms::sdl {

class FontCache final : public TextMetrics {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache() override;

  // The open font for `font`, or null when no face could be opened at all.
  TTF_Font* get(const Font& font);

  Size text_size(const Font& font, std::string_view text) override;
  int line_height(const Font& font) override;
  int ascent(const Font& font) override;

 private:
  using Key = std::tuple<std::string, int, bool, bool>;  // face, pixel size, bold, italic
  std::string file_for(std::string_view face, bool bold, bool italic);

  std::map<Key, TTF_Font*> open_;
  std::map<std::tuple<std::string, bool, bool>, std::string> files_;
  bool warned_ = false;       // a face was not found
  bool open_failed_ = false;  // a font file could not be opened
};

// The installed face a desktop face name is drawn with.
std::string_view substitute_face(std::string_view face);

}  // namespace forms::sdl
