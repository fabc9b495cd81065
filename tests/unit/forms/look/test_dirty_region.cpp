// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Repaint rectangles: distant ones stay apart, overlapping ones merge.
#include <gtest/gtest.h>

#include "forms/look/dirty_region.h"

namespace {

using forms::Rect;

TEST(DirtyRegion, OldAndNewPlaceOfAButtonStayTwoRectangles) {
  forms::DirtyRegion d;
  d.add({284, 129, 75, 40});
  d.add({2, 2, 75, 40});
  EXPECT_EQ(d.rects(), (std::vector<Rect>{{284, 129, 75, 40}, {2, 2, 75, 40}}));
  d.add({});  // empty adds nothing
  EXPECT_EQ(d.rects().size(), 2u);
}

TEST(DirtyRegion, OverlapsMergeTransitively) {
  forms::DirtyRegion d;
  d.add({0, 0, 10, 10});
  d.add({100, 0, 10, 10});
  d.add({5, 0, 100, 5});  // touches both: all three become one
  EXPECT_EQ(d.rects(), (std::vector<Rect>{{0, 0, 110, 10}}));
}

TEST(DirtyRegion, TooManyCollapseIntoTheirUnion) {
  forms::DirtyRegion d;
  for (int i = 0; i <= static_cast<int>(forms::DirtyRegion::kMaxRects); ++i) d.add({i * 20, 0, 10, 10});
  EXPECT_EQ(d.rects(), (std::vector<Rect>{{0, 0, 20 * static_cast<int>(forms::DirtyRegion::kMaxRects) + 10, 10}}));
  d.clear();
  EXPECT_TRUE(d.empty());
}

}  // namespace
