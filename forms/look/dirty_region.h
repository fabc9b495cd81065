// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// DirtyRegion: the rectangles of a window waiting to be repainted. They are
// kept apart, so two small distant areas (a control's old and new place) do
// not repaint everything between them; overlapping ones merge, and past a
// handful of rectangles everything merges into one.
#pragma once

#include <vector>

#include "forms/geometry.h"

namespace forms {

class DirtyRegion {
 public:
  static constexpr std::size_t kMaxRects = 8;

  void add(Rect r);
  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  void clear() { rects_.clear(); }

 private:
  std::vector<Rect> rects_;
};

}  // namespace forms
