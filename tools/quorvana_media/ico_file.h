// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO files of palette images: the window's icon (32 x 32 at 4 bits and 48 x
// 48 at 8 bits), and the program file's icon at every size.
#pragma once
#include <vector>

#include "common/byte_buffer.h"
#include "quantize.h"

namespace quorvana_media {

using tools_common::Bytes;

// One icon image as stored in the file: info header (double height), palette, colour rows, clear mask.
Bytes icon_image(const IndexedImage& image, int bits);
// Icon directory with two entries followed by the two images.
Bytes ico_file(const IndexedImage& small16, const IndexedImage& large256);

// One image of an icon and its depth: 4 bits (16 colours) or 8 (256).
struct IconPicture {
  const IndexedImage* image;
  int bits;
};
// Icon directory with one entry per picture, in the order given, then the images.
Bytes ico_file(const std::vector<IconPicture>& pictures);

}  // namespace quorvana_media
