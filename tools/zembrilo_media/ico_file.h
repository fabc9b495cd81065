// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ico_file.h: encodes masked canvases as an ICO file of 16-colour images.
#pragma once

#include <vector>

#include "canvas.h"
#include "common/byte_buffer.h"

namespace zembrilo_media {

using tools_common::Bytes;

// The canvas must be at most 256 pixels square. See-through pixels should hold
// black, so that the colour image leaves the screen under them unchanged.
Bytes encode_ico_4bpp(const MaskedCanvas& icon);
// One image per canvas, in the order given.
Bytes encode_ico_4bpp(const std::vector<MaskedCanvas>& icons);

}  // namespace zembrilo_media
