// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Collecting and merging repaint rectangles.
#include "forms/look/dirty_region.h"

namespace forms {

void DirtyRegion::add(Rect r) {
  if (r.empty()) return;
  for (std::size_t i = 0; i < rects_.size();) {
    if (intersect(rects_[i], r).empty()) {
      ++i;
      continue;
    }
    r = unite(rects_[i], r);  // the merged rectangle may now reach others: look again
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  rects_.push_back(r);
  if (rects_.size() > kMaxRects) {
    Rect all;
    for (const Rect& each : rects_) all = unite(all, each);
    rects_.assign(1, all);
  }
}

}  // namespace forms
