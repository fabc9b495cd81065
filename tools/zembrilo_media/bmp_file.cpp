// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// bmp_file.cpp: a 14-byte file header followed by the bitmap's info header,
// palette and bottom-up pixel rows.
#include "bmp_file.h"

#include "common/bitmap_writer.h"
#include "dib.h"

namespace zembrilo_media {

Bytes encode_bmp_4bpp(const Canvas& canvas) {
  return tools_common::bmp_file(canvas.width(), canvas.height(), kBitsPerPixel, kPaletteColours,
                                system_palette_entries(), colour_rows_4bpp(canvas));
}

}  // namespace zembrilo_media
