// Font lookup (fontconfig) and measurement (SDL_ttf).
#include "forms/sdl/sdl_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace forms::sdl {

std::string_view substitute_face(std::string_view face) {
  // "MS Sans Serif" and "Arial" are not on Linux; Liberation Sans has Arial's
  // metrics and is narrow enough for the wrapped captions.
  if (face == "MS Sans Serif" || face == "Arial" || face.empty()) return "Liberation Sans";
  return face;
}

FontCache::~FontCache() {
  for (auto& [key, f] : open_)
    if (f != nullptr) TTF_CloseFont(f);
}

std::string FontCache::file_for(std::string_view face, bool bold, bool italic) {
  const auto key = std::make_tuple(std::string(face), bold, italic);
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  std::string path, family;
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(face).c_str()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      FcChar8* fam = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
      if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) family = reinterpret_cast<char*>(fam);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (family != face && !warned_) {
    std::fprintf(stderr, "font: %.*s not found, using %s\n", static_cast<int>(face.size()), face.data(),
                 family.empty() ? "nothing (no font at all)" : family.c_str());
    warned_ = true;
  }
  files_[key] = path;
  return path;
}

TTF_Font* FontCache::get(const Font& font) {
  const std::string_view face = substitute_face(font.face);
  const Key key{std::string(face), font.pixel_size(), font.bold(), font.italic};
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return open_[key] = nullptr;
  const std::string file = file_for(face, font.bold(), font.italic);
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), font.pixel_size());
  if (f != nullptr) {
    TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  } else if (!file.empty() && !open_failed_) {
    // Listed by fontconfig but unreadable (damaged, cut short): said once, like a missing face.
    std::fprintf(stderr, "font: cannot open %s (%s); its texts stay blank\n", file.c_str(), TTF_GetError());
    open_failed_ = true;
  }
  return open_[key] = f;
}

Size FontCache::text_size(const Font& font, std::string_view text) {
  TTF_Font* f = get(font);
  if (f == nullptr) return {};
  int w = 0, h = 0;
  if (text.empty()) return {0, TTF_FontHeight(f)};
  TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return {w, h};
}

int FontCache::line_height(const Font& font) {
  TTF_Font* f = get(font);
  return f == nullptr ? 0 : TTF_FontHeight(f);
}

int FontCache::ascent(const Font& font) {
  TTF_Font* f = get(font);
  return f == nullptr ? 0 : TTF_FontAscent(f);
}

}  // namespace forms::sdl
