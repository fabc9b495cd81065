// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// dib.cpp: the system palette and 4-bit colour rows of zembrilo's bitmaps.
#include "dib.h"

#include "common/bitmap_writer.h"
#include "palette.h"

namespace zembrilo_media {

Bytes system_palette_entries() {
  Bytes out;
  for (const Rgb& c : kSystemPalette) tools_common::put_palette_entry(out, c.r, c.g, c.b);
  return out;
}

Bytes colour_rows_4bpp(const Canvas& canvas) {
  Bytes out;
  tools_common::put_index_rows(out, canvas.width(), canvas.height(), kBitsPerPixel, canvas.pixels());
  return out;
}

}  // namespace zembrilo_media
