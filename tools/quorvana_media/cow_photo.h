// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The cow photograph: a painted close-up of a cow's head behind a barbed-wire
// fence, and the cartoon eyes that turn it into the sick cow.
#pragma once
#include "raster.h"

namespace quorvana_media {

constexpr int kPhotoWidth = 189;
constexpr int kPhotoHeight = 187;

// The normal cow, kPhotoWidth x kPhotoHeight.
Canvas paint_cow_photo();
// Paints two big cartoon eyes, pupils looking different ways, over the cow's eyes.
void paint_cartoon_eyes(Canvas& canvas);
// The sick cow's square of side `side` photograph pixels from (left, top),
// painted from its shapes at size x size pixels (several samples a pixel),
// for icons larger than the photograph's own pixels give: no lens softness
// or grain, which belong to the photograph's pixels.
Canvas paint_sick_cow_square(double left, double top, double side, int size);

}  // namespace quorvana_media
