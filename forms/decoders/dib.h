// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Decoders for Windows bitmaps: BMP files (14-byte file header) and packed
// device-independent bitmaps (40-byte info header, palette, pixels), the form
// in which icons and metafiles carry their pictures. Uncompressed 1, 4, 8 and
// 24 bits per pixel; bottom-up and top-down rows.
#pragma once

#include <cstdint>
#include <span>

#include "forms/image.h"
#include "forms/result.h"

namespace forms {

enum class DibKind {
  bitmap,  // plain bitmap: every pixel opaque
  icon,    // icon image: height field doubled, a 1-bit AND mask follows the colours (set bit = transparent)
};

// A BMP file: "BM", file header, info header, palette, pixels at the header's offset.
Result<Image> decode_bmp(std::span<const std::uint8_t> file);

// A packed DIB: info header, palette and pixels back to back.
Result<Image> decode_dib(std::span<const std::uint8_t> dib, DibKind kind = DibKind::bitmap);

}  // namespace forms
