// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// warning_sign.h: draws the dialog's 43 x 40 warning sign.
#pragma once

#include "canvas.h"

namespace zembrilo_media {

Canvas draw_warning_sign();

}  // namespace zembrilo_media
