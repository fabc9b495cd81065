// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO file writer: the icon directory, one 16-byte entry per image, then the
// images themselves (each an info header of double height, palette, colour
// rows and AND mask, laid out by the caller).
#pragma once
#include <cstdint>
#include <vector>

#include "byte_buffer.h"

namespace tools_common {

struct IconImage {
  int width = 0, height = 0;                // up to 256; 256 is stored as 0
  std::uint32_t colour_count = 0;           // palette entries, 0 for 256 or more
  std::uint32_t planes = 0, bit_count = 0;  // 0 leaves the depth to the image's own header
  Bytes data;
};

Bytes ico_file(const std::vector<IconImage>& images);

}  // namespace tools_common
