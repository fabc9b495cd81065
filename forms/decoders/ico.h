// Decoder for ICO files: the icon directory and each image's own bitmap,
// with its AND mask turned into alpha.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/image.h"
#include "forms/result.h"

namespace forms {

struct Icon {
  std::vector<Image> images;  // in directory order
};

Result<Icon> decode_ico(std::span<const std::uint8_t> file);

// The image whose width is nearest `size` (the larger one on a tie); nullptr for an empty icon.
const Image* nearest_image(const Icon& icon, int size);

}  // namespace forms
