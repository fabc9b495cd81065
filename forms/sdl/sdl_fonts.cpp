// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Font lookup (known places, then fontconfig) and measurement (SDL_ttf).
#include "forms/sdl/sdl_fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace forms::sdl {

// Finds, opens and measures fonts by face, pixel size and style. FontCache::get() first replaces
// the face by its substitute and looks among the fonts already open; otherwise open_face() tries
// the usual Liberation directories and then asks fontconfig. A font file is mapped into memory
// once per face and style and shared by its pixel sizes, so a mapping must outlive the TTF_Font
// objects that read from it. A failed lookup is remembered as null, and the measuring methods then
// report zero.
std::string_view substitute_face(std::string_view face) {
  // "MS Sans Serif" and "Arial" are not on Linux; Liberation Sans has Arial's
  // metrics and is narrow enough for the wrapped captions.
  if (face == "MS Sans Serif" || face == "Arial" || face.empty()) return "Liberation Sans";
  return face;
}

std::unique_ptr<MappedFile> MappedFile::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = MAP_FAILED;
  // Directories, devices and empty files are refused, as mmap cannot map zero bytes. They leave
  // `data` at MAP_FAILED, so the descriptor is still closed before null is returned.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);  // the mapping stays valid without the descriptor
  if (data == MAP_FAILED) return nullptr;
  return std::unique_ptr<MappedFile>(new MappedFile(data, static_cast<std::size_t>(st.st_size)));
}

MappedFile::~MappedFile() { munmap(data_, size_); }

TTF_Font* MappedFile::open_font(int pixel_size) const {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data_, static_cast<int>(size_));
  // The 1 hands `rw` to SDL_ttf, which frees it with the font or when opening fails. The bytes
  // under it still belong to this MappedFile, which therefore has to stay until the font is
  // closed.
  return rw == nullptr ? nullptr : TTF_OpenFontRW(rw, 1, pixel_size);
}

// The spelling matters twice: it is compared with the style name inside the font file, and without
// its blank it forms the end of the file name.
std::string_view style_name(bool bold, bool italic) {
  return bold ? (italic ? "Bold Italic" : "Bold") : (italic ? "Italic" : "Regular");
}

TTF_Font* open_if_face(const MappedFile& file, int pixel_size, std::string_view family, bool bold, bool italic) {
  TTF_Font* f = file.open_font(pixel_size);
  if (f == nullptr) return nullptr;
  const char* got_family = TTF_FontFaceFamilyName(f);
  const char* got_style = TTF_FontFaceStyleName(f);
  // A file name proves nothing about its content, so family and style must both match exactly. On
  // a match the caller owns the open font; otherwise it is closed here.
  if (got_family != nullptr && got_style != nullptr && family == got_family && style_name(bold, italic) == got_style)
    return f;
  TTF_CloseFont(f);
  return nullptr;
}

std::span<const std::string_view> liberation_dirs() {
  static constexpr std::array<std::string_view, 6> dirs{
      "/usr/share/fonts/truetype/liberation",   // Debian, Ubuntu (fonts-liberation)
      "/usr/share/fonts/truetype/liberation2",  // Debian, Ubuntu (fonts-liberation2)
      "/usr/share/fonts/liberation-sans",       // Fedora
      "/usr/share/fonts/liberation",            // Arch, openSUSE
      "/usr/share/fonts/TTF",                   // older Arch
      "/usr/share/fonts/truetype",
  };
  return dirs;
}

FoundFace find_known_face(std::string_view family, bool bold, bool italic, int pixel_size,
                          std::span<const std::string_view> dirs) {
  // Liberation's files are named family without blanks, a dash, the style without blanks.
  std::string file_name;
  // For "Liberation Sans" in bold italic the steps below give "LiberationSans-BoldItalic.ttf".
  for (char c : family)
    if (c != ' ') file_name += c;
  file_name += '-';
  for (char c : style_name(bold, italic))
    if (c != ' ') file_name += c;
  file_name += ".ttf";
  for (std::string_view dir : dirs) {
    auto file = MappedFile::open(std::string(dir) + "/" + file_name);
    if (file == nullptr) continue;
    // The mapping is returned together with the font that reads from it; moving the pointer does
    // not move the bytes. When the face does not match, the mapping is dropped and the next
    // directory is tried.
    if (TTF_Font* f = open_if_face(*file, pixel_size, family, bold, italic)) return {std::move(file), f};
  }
  return {};
}

// Fonts are closed in the destructor's body, before the members go, because closing them after
// files_ had unmapped their bytes would leave them reading freed memory.
FontCache::~FontCache() {
  for (auto& [key, f] : open_)
    if (f != nullptr) TTF_CloseFont(f);
  open_.clear();
}

std::string FontCache::matched_file(std::string_view face, bool bold, bool italic) {
  std::string path, family;
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(face).c_str()));
    // A second, weaker family: when the wanted face is not installed, fontconfig falls back to a
    // sans-serif one.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      FcChar8* fam = nullptr;
      // The strings belong to `match`, so they are copied before it is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
      if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) family = reinterpret_cast<char*>(fam);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  // A different family is still used, and its path returned; the message appears once per cache,
  // not once per face.
  if (family != face && !warned_) {
    std::fprintf(stderr, "font: %.*s not found, using %s\n", static_cast<int>(face.size()), face.data(),
                 family.empty() ? "nothing (no font at all)" : family.c_str());
    warned_ = true;
  }
  return path;
}

TTF_Font* FontCache::open_face(std::string_view face, int pixel_size, bool bold, bool italic) {
  const FaceKey key{std::string(face), bold, italic};
  // The face was looked up before, probably at another size: its mapping is reused without a new
  // search, and a null entry means that no file could be mapped.
  if (auto it = files_.find(key); it != files_.end())
    return it->second == nullptr ? nullptr : it->second->open_font(pixel_size);
  if (face == "Liberation Sans") {
    FoundFace found = find_known_face(face, bold, italic, pixel_size, liberation_dirs());
    if (found.font != nullptr) {
      files_[key] = std::move(found.file);
      return found.font;
    }
  }
  // Not where it usually is, or not one of ours: the user's font configuration decides.
  const std::string path = matched_file(face, bold, italic);
  std::unique_ptr<MappedFile> file = path.empty() ? nullptr : MappedFile::open(path);
  TTF_Font* f = file == nullptr ? nullptr : file->open_font(pixel_size);
  if (!path.empty() && f == nullptr && !open_failed_) {
    // Listed by fontconfig but unreadable (damaged, cut short): said once, like a missing face.
    std::fprintf(stderr, "font: cannot open %s (%s); its texts stay blank\n", path.c_str(), TTF_GetError());
    open_failed_ = true;
  }
  // Stored even when null, so that a missing face costs one search and not one for each size.
  files_[key] = std::move(file);
  return f;
}

TTF_Font* FontCache::get(const Font& font) {
  const std::string_view face = substitute_face(font.face);
  // Built from the substitute, so "Arial" and "MS Sans Serif" at the same size and style share one
  // open font.
  const Key key{std::string(face), font.pixel_size(), font.bold(), font.italic};
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = open_face(face, font.pixel_size(), font.bold(), font.italic);
  if (f != nullptr) TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  return open_[key] = f;
}

Size FontCache::text_size(const Font& font, std::string_view text) {
  TTF_Font* f = get(font);
  if (f == nullptr) return {};
  int w = 0, h = 0;
  // Empty text has no width but keeps the height of a line, so a layout does not collapse around
  // it.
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
