// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// torch_icon.h: draws zembrilo's 32 x 32 program icon, a flaming torch over a
// dark-blue disc, see-through outside the disc.
#pragma once

#include "canvas.h"

namespace zembrilo_media {

MaskedCanvas draw_torch_icon();

}  // namespace zembrilo_media
