// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// torch_icon.h: draws zembrilo's program icon, a flaming torch over a
// dark-blue disc, see-through outside the disc, in the 16 system colours.
#pragma once

#include "canvas.h"

namespace zembrilo_media {

// The icon drawn at size x size pixels from its shapes (laid out on 32 x 32;
// at 32 it is the window's own icon), dithered pixel by pixel at that size.
MaskedCanvas draw_torch_icon(int size = 32);

}  // namespace zembrilo_media
