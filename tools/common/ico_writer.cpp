// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO directory and entries, the images following in the order given.
#include "ico_writer.h"

namespace tools_common {

Bytes ico_file(const std::vector<IconImage>& images) {
  constexpr std::uint32_t kDirectorySize = 6, kEntrySize = 16;
  Bytes b;
  put_u16(b, 0);  // reserved
  put_u16(b, 1);  // type: icon
  put_u16(b, static_cast<std::uint32_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * images.size());
  for (const IconImage& image : images) {
    put_u8(b, static_cast<std::uint32_t>(image.width));  // put_u8 keeps the low byte: 256 becomes 0
    put_u8(b, static_cast<std::uint32_t>(image.height));
    put_u8(b, image.colour_count);
    put_u8(b, 0);  // reserved
    put_u16(b, image.planes);
    put_u16(b, image.bit_count);
    put_u32(b, static_cast<std::uint32_t>(image.data.size()));
    put_u32(b, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const IconImage& image : images) put_bytes(b, image.data);
  return b;
}

}  // namespace tools_common
