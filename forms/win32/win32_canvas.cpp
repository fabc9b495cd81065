// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Drawing with GDI into the window's back buffer.
#include "forms/win32/win32_canvas.h"

#include <cstring>
#include <vector>

#include "forms/look/device_text.h"
#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

// Draws the layout into a device context with GDI and turns images into bitmaps and icons.
// GdiCanvas multiplies each coordinate by its scale and takes fonts and prepared images from
// caches it only refers to, so these must outlive it. An image goes through MaskedImageCache,
// which decides between blending a prepared section and copying the pixels directly. Alpha is
// treated as on or off throughout, with 128 as the lowest opaque value.
bool has_transparency(const Image& image) {
  for (std::uint32_t p : image.pixels)
    if ((p >> 24) < 128) return true;
  return false;
}

bool image_is_whole(const Image& image) {
  // The drawing calls read width times height pixels, so a shorter pixel array would be read past
  // its end.
  return !image.empty() &&
         image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

// Pixels with alpha 255 (kept) or 0 (all channels 0: premultiplied transparent).
HBITMAP premultiplied_section(const Image& image) {
  BITMAPINFO info = bitmap_info_of(image);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return bitmap;
  auto* out = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    // Alpha 200 becomes 255 with its colour kept, and alpha 100 becomes 0 with its colour cleared.
    // Premultiplied blending adds the source colour to the target, so a colour left under alpha 0
    // would still show.
    out[i] = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;
  }
  GdiFlush();
  return bitmap;
}

}  // namespace

COLORREF colorref_of(Color c) {
  if (is_system_color(c)) return GetSysColor(static_cast<int>(c & 0xFFu));  // the user's colours
  // COLORREF keeps red in the lowest byte, so 0xFF8000 becomes 0x000080FF.
  return RGB(static_cast<BYTE>(c >> 16), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c));
}

BITMAPINFO bitmap_info_of(const Image& image) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a row needs no padding, so pixel i of the image is also pixel i of the bitmap.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

MaskedImageCache::~MaskedImageCache() {
  for (auto& [key, entry] : entries_)
    if (entry.bitmap != nullptr) DeleteObject(entry.bitmap);
}

HBITMAP MaskedImageCache::masked(const Image& image) {
  // The key is the address of the pixels, not their content: an image must keep its pixels in
  // place and unchanged for as long as the cache is in use.
  const auto key = std::make_tuple(static_cast<const void*>(image.pixels.data()), image.width, image.height);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second.bitmap;
  Entry entry;
  if (has_transparency(image)) entry.bitmap = premultiplied_section(image);
  // The null for an opaque image is stored too, so its pixels are scanned only once.
  entries_[key] = entry;
  return entry.bitmap;
}

const Image& MaskedImageCache::enlarged_image(const Image& image, int scale) {
  const std::pair<const void*, int> key{image.pixels.data(), scale};
  if (auto it = enlarged_.find(key); it != enlarged_.end()) return it->second;
  // References into a std::map survive later insertions, so the result stays valid, and its pixel
  // address can serve as a key in masked().
  return enlarged_[key] = enlarged(image, scale);
}

GdiCanvas::GdiCanvas(HDC target, FontCache& fonts, MaskedImageCache& images, int scale)
    : target_(target), fonts_(fonts), images_(images), scale_(scale) {
  SetBkMode(target_, TRANSPARENT);
  SetTextAlign(target_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

GdiCanvas::~GdiCanvas() {
  SelectClipRgn(target_, nullptr);
  if (image_dc_ != nullptr) DeleteDC(image_dc_);
}

void GdiCanvas::set_clip(Rect clip) {
  // IntersectClipRect can only shrink the current region, so the previous clip is removed first.
  SelectClipRgn(target_, nullptr);
  IntersectClipRect(target_, clip.x * scale_, clip.y * scale_, clip.right() * scale_, clip.bottom() * scale_);
}

void GdiCanvas::fill(Rect r, Color c) {
  if (r.empty()) return;
  // Both edges are scaled, not the width, so neighbours still meet: at scale 2, a rectangle from 3
  // to 5 covers 6 to 10, and the next one starts at 10.
  const RECT rect{r.x * scale_, r.y * scale_, r.right() * scale_, r.bottom() * scale_};
  SetDCBrushColor(target_, colorref_of(c));
  FillRect(target_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::draw_image(const Image& given, Point at) {
  if (!image_is_whole(given)) return;
  const Image& image = scale_ > 1 ? images_.enlarged_image(given, scale_) : given;
  at = {at.x * scale_, at.y * scale_};
  if (HBITMAP masked = images_.masked(image)) {
    if (image_dc_ == nullptr) image_dc_ = CreateCompatibleDC(target_);
    if (image_dc_ == nullptr) return;
    HGDIOBJ old = SelectObject(image_dc_, masked);
    // The constant alpha of 255 leaves the decision to each pixel's own alpha.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target_, at.x, at.y, image.width, image.height, image_dc_, 0, 0, image.width, image.height, blend);
    // The section is taken out of the DC again, since GDI cannot delete a bitmap that is still
    // selected and the cache deletes it later.
    SelectObject(image_dc_, old);
    return;
  }
  const BITMAPINFO info = bitmap_info_of(image);
  SetDIBitsToDevice(target_, at.x, at.y, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0, 0, 0,
                    static_cast<UINT>(image.height), image.pixels.data(), &info, DIB_RGB_COLORS);
}

void GdiCanvas::draw_text(const Font& font, std::string_view text, Point at, Color color) {
  if (text.empty()) return;
  // Drawn by the system at the device's size, not enlarged, within the layout's width.
  const Font device_font =
      device_font_within(font, scale_, [&](const Font& f) { return fonts_.text_size(f, text).width; });
  HFONT f = fonts_.get(device_font);
  if (f == nullptr) return;
  const std::wstring wide = widen(text);
  HGDIOBJ old = SelectObject(target_, f);
  SetTextColor(target_, colorref_of(color));
  TextOutW(target_, at.x * scale_, at.y * scale_, wide.c_str(), static_cast<int>(wide.size()));
  SelectObject(target_, old);
}

HICON icon_from_image(const Image& image) {
  if (!image_is_whole(image)) return nullptr;
  BITMAPINFO info = bitmap_info_of(image);
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (color == nullptr || bits == nullptr) {
    if (color != nullptr) DeleteObject(color);
    return nullptr;
  }
  // Monochrome mask rows are padded to 16 bits; a set bit is transparent.
  const int mask_stride = ((image.width + 15) / 16) * 2;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(mask_stride) * static_cast<std::size_t>(image.height), 0);
  auto* out = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
      const std::uint32_t p = image.pixels[i];
      const bool opaque = (p >> 24) >= 128;
      out[i] = opaque ? (p | 0xFF000000u) : 0u;
      if (!opaque)
        mask[static_cast<std::size_t>(y * mask_stride + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  GdiFlush();
  HBITMAP mask_bitmap = CreateBitmap(image.width, image.height, 1, 1, mask.data());
  ICONINFO icon_info{};
  icon_info.fIcon = TRUE;
  icon_info.hbmColor = color;
  icon_info.hbmMask = mask_bitmap;
  HICON icon = mask_bitmap != nullptr ? CreateIconIndirect(&icon_info) : nullptr;
  // CreateIconIndirect copies both bitmaps, so they are deleted whether or not the icon was made.
  DeleteObject(color);
  if (mask_bitmap != nullptr) DeleteObject(mask_bitmap);
  return icon;
}

}  // namespace forms::win32
