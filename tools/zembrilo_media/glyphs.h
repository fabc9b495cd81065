// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// glyphs.h: the bitmap buttons' glyphs, each an 18 x 18 picture and its greyed
// twin side by side (36 x 18). The bottom-left pixel of each half holds
// kGlyphTransparent, the colour the button leaves see-through.
#pragma once

#include "canvas.h"
#include "palette.h"

namespace zembrilo_media {

enum class Glyph { kYes, kNo };

inline constexpr std::uint8_t kGlyphTransparent = kOlive;

Canvas draw_glyph_pair(Glyph glyph);

}  // namespace zembrilo_media
