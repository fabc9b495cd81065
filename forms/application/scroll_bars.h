// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Automatic scroll bars of a window: a bar appears in a direction exactly when
// a shown control's right (bottom) edge lies beyond the client area left for
// the contents; its range reaches the farthest such edge. The bars lie inside
// the client area, along its right and bottom sides, and take space from the
// contents. Layout and hit-testing here; scroll_bar_look draws them.
#pragma once

#include "forms/geometry.h"
#include "forms/model/window.h"

namespace forms {

inline constexpr int kScrollBarSize = 16;  // classic thickness and arrow-button length
inline constexpr int kScrollLine = 8;      // what one click on an arrow scrolls
inline constexpr int kMinThumb = 8;

struct ScrollBar {
  bool shown = false;
  bool vertical = false;
  Rect bar;          // client pixels
  int range = 0;     // contents extent along the bar
  int page = 0;      // visible extent along the bar
  int position = 0;  // how far the contents are scrolled, 0..max_position()
  int max_position() const { return range > page ? range - page : 0; }
};

struct ScrollLayout {
  ScrollBar horizontal;
  ScrollBar vertical;
  Rect corner;  // the square where both bars meet (empty unless both show)
  Size view;    // client area left for the contents
};

// Farthest right and bottom edges of the shown top-level controls, in
// unscrolled client pixels.
Size content_extent(const Window& window);

// The bars for a client area, contents extent and wanted scroll position
// (clamped to what the bars allow).
ScrollLayout layout_scroll_bars(Size client, Size extent, Point scroll);

enum class ScrollPart { none, arrow_back, track_back, thumb, track_forward, arrow_forward };

// The thumb's rectangle; empty when the bar is too short to show one.
Rect thumb_rect(const ScrollBar& bar);
ScrollPart scroll_part_at(const ScrollBar& bar, Point p);

// The position a part's click leads to (arrows by a line, the track by a page).
int scroll_position_after(const ScrollBar& bar, ScrollPart part);

// The position for the thumb's leading edge dragged to `thumb_start` (pixels
// from the bar's start), clamped.
int scroll_position_for_thumb(const ScrollBar& bar, int thumb_start);

}  // namespace forms
