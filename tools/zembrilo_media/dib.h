// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// dib.h: the parts zembrilo's BMP and ICO files share on top of the common
// bitmap writer: 4-bit pictures with the 16-colour system palette.
#pragma once

#include "canvas.h"
#include "common/byte_buffer.h"

namespace zembrilo_media {

using tools_common::Bytes;

inline constexpr int kBitsPerPixel = 4;
inline constexpr std::uint32_t kPaletteColours = 16;

// The system palette as stored after the info header: 16 entries of blue, green, red, 0.
Bytes system_palette_entries();
// The 4-bit colour rows, bottom row first, each padded to 4 bytes.
Bytes colour_rows_4bpp(const Canvas& canvas);

}  // namespace zembrilo_media
