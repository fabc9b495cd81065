// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The 32 x 32 loudspeaker picture that stands for a sound object.
#pragma once
#include "raster.h"

namespace quorvana_media {

// A yellow loudspeaker facing right with grey sound lines on white.
Image paint_loudspeaker();

}  // namespace quorvana_media
