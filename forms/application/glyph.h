// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Button glyphs: a bitmap strip holding the normal image and its greyed twin
// side by side, drawn with its bottom-left pixel's colour transparent. Buttons
// are never disabled, so only the normal image is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "forms/image.h"
#include "forms/result.h"

namespace forms {

struct ButtonGlyph {
  Image normal;
};

// Takes the first of a strip of `count` equal images (1 or 2) and makes its
// bottom-left colour transparent.
Result<ButtonGlyph> glyph_from_strip(const Image& strip, int count);

// Reads a stored strip (normal | greyed, or normal alone) with `read_picture`.
Result<ButtonGlyph> read_glyph(std::span<const std::uint8_t> stored,
                               const std::function<Result<Image>(std::span<const std::uint8_t>)>& read_picture);

}  // namespace forms

#include <map>

#include "forms/application/bitmap_button.h"

namespace forms {

// The glyph each button kind shows.
using ButtonGlyphs = std::map<ButtonKind, ButtonGlyph>;

}  // namespace forms
