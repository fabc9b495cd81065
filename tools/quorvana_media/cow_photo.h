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

}  // namespace quorvana_media
