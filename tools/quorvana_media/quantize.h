// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Palette images for the icon: error-diffused 16-colour and median-cut reductions.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "raster.h"

namespace quorvana_media {

using Rgb = std::array<std::uint8_t, 3>;

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> index;  // rows top to bottom
  std::vector<Rgb> palette;
};

// The 16 standard system colours in their usual order, black first, white last.
const std::vector<Rgb>& system_colours();
// Floyd-Steinberg dithering onto the 16 system colours.
IndexedImage dither_to_system_colours(const Canvas& canvas);
// Median cut to exactly `colours` palette entries, each used by at least one pixel.
IndexedImage median_cut(const Canvas& canvas, int colours);
// Back to RGB, for the PNG copies of the icon images.
Image expand(const IndexedImage& indexed);

}  // namespace quorvana_media
