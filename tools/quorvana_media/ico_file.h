// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO file with two palette images: 32 x 32 at 4 bits and 48 x 48 at 8 bits.
#pragma once
#include "common/byte_buffer.h"
#include "quantize.h"

namespace quorvana_media {

using tools_common::Bytes;

// One icon image as stored in the file: info header (double height), palette, colour rows, clear mask.
Bytes icon_image(const IndexedImage& image, int bits);
// Icon directory with two entries followed by the two images.
Bytes ico_file(const IndexedImage& small16, const IndexedImage& large256);

}  // namespace quorvana_media
