// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Centring arithmetic and the classic frame metrics.
#include "forms/application/centring.h"

#include <algorithm>

namespace forms {

Point centred_position(Size screen, Size window_outer) {
  return {std::max(0, (screen.width - window_outer.width) / 2), std::max(0, (screen.height - window_outer.height) / 2)};
}

Size client_for_outer(Size outer, Border border) {
  const int frame = border == Border::sizeable ? kSizingFrame : kFixedFrame;
  return {std::max(0, outer.width - 2 * frame), std::max(0, outer.height - 2 * frame - kCaptionHeight)};
}

}  // namespace forms
