// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Fonts for the SDL backend: desktop face names mapped to installed faces,
// opened with SDL_ttf at the wanted pixel size from font files mapped into
// memory, cached. The faces we substitute are looked for where the
// distributions put them (their family and style checked in the file);
// fontconfig finds everything else, and is only started when needed.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "forms/platform.h"

namespace forms::sdl {

// A font file mapped read-only into memory; fonts opened from it must be
// closed before it goes.
class MappedFile {
 public:
  static std::unique_ptr<MappedFile> open(const std::string& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // A font at `pixel_size` read from the mapping (not from the file), or null.
  TTF_Font* open_font(int pixel_size) const;

 private:
  MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
  void* data_;
  std::size_t size_;
};

// The style name a face's file carries ("Regular", "Bold", "Italic", "Bold Italic").
std::string_view style_name(bool bold, bool italic);

// Opens `file` at `pixel_size` and keeps the font only if the file holds
// `family` in the wanted style; otherwise null.
TTF_Font* open_if_face(const MappedFile& file, int pixel_size, std::string_view family, bool bold, bool italic);

// The first file of `family` in the wanted style among the usual places in
// `dirs` (checked inside the file), mapped, with the font opened from it.
struct FoundFace {
  std::unique_ptr<MappedFile> file;
  TTF_Font* font = nullptr;
};
FoundFace find_known_face(std::string_view family, bool bold, bool italic, int pixel_size,
                          std::span<const std::string_view> dirs);

// Where the distributions install Liberation Sans.
std::span<const std::string_view> liberation_dirs();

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
  using FaceKey = std::tuple<std::string, bool, bool>;   // face, bold, italic
  TTF_Font* open_face(std::string_view face, int pixel_size, bool bold, bool italic);
  std::string matched_file(std::string_view face, bool bold, bool italic);

  std::map<FaceKey, std::unique_ptr<MappedFile>> files_;  // null: no file for this face
  std::map<Key, TTF_Font*> open_;                         // declared after files_: closed before them
  bool warned_ = false;                                   // a face was not found
  bool open_failed_ = false;                              // a font file could not be opened
};

// The installed face a desktop face name is drawn with.
std::string_view substitute_face(std::string_view face);

}  // namespace forms::sdl
