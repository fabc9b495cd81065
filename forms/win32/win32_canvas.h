// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// GdiCanvas: the Canvas of the Win32 backend, drawing with GDI into the memory
// DC that backs the window (double buffering: the platform copies the painted
// area to the screen afterwards). Opaque images go straight from their pixels
// by SetDIBitsToDevice; images with transparent pixels (alpha below 128) are
// turned once into a premultiplied DIB section and drawn by AlphaBlend, which
// with alpha 0 or 255 only leaves those pixels out.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "forms/image.h"
#include "forms/platform.h"
#include "forms/win32/win32_fonts.h"

namespace forms::win32 {

// DIB sections of the images that have transparent pixels, made on first use.
class MaskedImageCache {
 public:
  MaskedImageCache() = default;
  MaskedImageCache(const MaskedImageCache&) = delete;
  MaskedImageCache& operator=(const MaskedImageCache&) = delete;
  ~MaskedImageCache();

  // Null when the image is wholly opaque (or the bitmap cannot be made).
  HBITMAP masked(const Image& image);
  // The image enlarged `scale` times by whole pixels, made once (scale > 1).
  const Image& enlarged_image(const Image& image, int scale);

 private:
  struct Entry {
    HBITMAP bitmap = nullptr;
  };
  std::map<std::tuple<const void*, int, int>, Entry> entries_;
  std::map<std::pair<const void*, int>, Image> enlarged_;
};

// Draws the layout's pixels `scale` times larger: rectangles and positions
// multiplied, text in a font of scale times the size, images enlarged by
// whole pixels. At scale 1 it draws the layout as is.
class GdiCanvas final : public Canvas {
 public:
  GdiCanvas(HDC target, FontCache& fonts, MaskedImageCache& images, int scale = 1);
  ~GdiCanvas() override;

  void set_clip(Rect clip) override;
  void fill(Rect r, Color c) override;
  void draw_image(const Image& image, Point at) override;
  void draw_text(const Font& font, std::string_view text, Point at, Color color) override;

 private:
  HDC target_;
  FontCache& fonts_;
  MaskedImageCache& images_;
  int scale_;
  HDC image_dc_ = nullptr;  // source DC for masked images, made on first use
};

COLORREF colorref_of(Color c);

// A 32-bit top-down BITMAPINFO for an image's pixels (0xAARRGGBB is B,G,R,A in memory).
BITMAPINFO bitmap_info_of(const Image& image);

// An icon handle for an image (alpha below 128 transparent); null on failure.
HICON icon_from_image(const Image& image);

}  // namespace forms::win32
