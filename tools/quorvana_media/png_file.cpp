// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// PNG copies of quorvana's pictures: the RGB image's rows go in as they are.
#include "png_file.h"

#include "common/png_writer.h"

namespace quorvana_media {

Bytes png_file(const Image& image) {
  return tools_common::png_file(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height),
                                tools_common::PngColour::kRgb, image.rgb);
}

}  // namespace quorvana_media
