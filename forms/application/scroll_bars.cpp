// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Scroll-bar layout, hit-testing and position arithmetic.
#include "forms/application/scroll_bars.h"

#include <algorithm>

namespace forms {

// Turns a window's controls into scroll-bar geometry, and clicks or drags on that geometry into
// new scroll positions. The farthest edges found here are the extent that layout_scroll_bars
// takes; its bars then serve thumb_rect, scroll_part_at and the two position functions. The
// functions return values and change no bar, so a new position shows only in a later layout.
// Controls inside a container are passed over, so they never stretch the extent.
Size content_extent(const Window& window) {
  Size extent;
  for (const auto& c : window.controls) {
    if (c->hidden || c->parent != nullptr) continue;
    extent.width = std::max(extent.width, c->bounds.right());
    extent.height = std::max(extent.height, c->bounds.bottom());
  }
  return extent;
}

ScrollLayout layout_scroll_bars(Size client, Size extent, Point scroll) {
  ScrollLayout l;
  bool horizontal = false, vertical = false;
  // A bar takes room from the other direction, which may bring the other bar.
  for (int pass = 0; pass < 3; ++pass) {
    // Room only shrinks as bars appear, so a flag once set stays set and the third pass finds a
    // settled pair. Client 100 x 100 with extent 100 x 120: pass one sets only vertical, pass two
    // sees a width of 84 and sets horizontal too, pass three changes nothing.
    const int view_w = client.width - (vertical ? kScrollBarSize : 0);
    const int view_h = client.height - (horizontal ? kScrollBarSize : 0);
    horizontal = extent.width > view_w;
    vertical = extent.height > view_h;
  }
  l.view = {std::max(0, client.width - (vertical ? kScrollBarSize : 0)),
            std::max(0, client.height - (horizontal ? kScrollBarSize : 0))};
  l.horizontal =
      ScrollBar{horizontal, false, {0, l.view.height, l.view.width, kScrollBarSize}, extent.width, l.view.width, 0};
  l.vertical =
      ScrollBar{vertical, true, {l.view.width, 0, kScrollBarSize, l.view.height}, extent.height, l.view.height, 0};
  // A hidden bar keeps position 0, so the wanted scroll is dropped in a direction whose contents
  // fit.
  if (horizontal) l.horizontal.position = std::clamp(scroll.x, 0, l.horizontal.max_position());
  if (vertical) l.vertical.position = std::clamp(scroll.y, 0, l.vertical.max_position());
  if (horizontal && vertical) l.corner = {l.view.width, l.view.height, kScrollBarSize, kScrollBarSize};
  return l;
}

namespace {

int bar_length(const ScrollBar& b) { return b.vertical ? b.bar.height : b.bar.width; }
int track_length(const ScrollBar& b) { return bar_length(b) - 2 * kScrollBarSize; }

int thumb_length(const ScrollBar& b) {
  const int track = track_length(b);
  if (b.range <= 0) return track;
  // std::clamp needs track to be at least kMinThumb, which thumb_rect tests first. Track 52, page
  // 84 and range 120 give 52 * 84 / 120 = 36 pixels.
  return std::clamp(static_cast<int>(static_cast<long long>(track) * b.page / b.range), kMinThumb, track);
}

// Offset of the thumb from the bar's start.
int thumb_start(const ScrollBar& b) {
  const int free = track_length(b) - thumb_length(b);
  const int max = b.max_position();
  // With 16 free pixels, position 18 of 36 starts the thumb at 16 + 8 = 24. A maximum of 0 is kept
  // out of the division.
  return kScrollBarSize + (max == 0 ? 0 : static_cast<int>(static_cast<long long>(free) * b.position / max));
}

}  // namespace

Rect thumb_rect(const ScrollBar& b) {
  if (!b.shown || track_length(b) < kMinThumb) return {};
  const int start = thumb_start(b), len = thumb_length(b);
  return b.vertical ? Rect{b.bar.x, b.bar.y + start, b.bar.width, len}
                    : Rect{b.bar.x + start, b.bar.y, len, b.bar.height};
}

ScrollPart scroll_part_at(const ScrollBar& b, Point p) {
  if (!b.shown || !b.bar.contains(p)) return ScrollPart::none;
  const int along = b.vertical ? p.y - b.bar.y : p.x - b.bar.x;
  if (along < kScrollBarSize) return ScrollPart::arrow_back;
  if (along >= bar_length(b) - kScrollBarSize) return ScrollPart::arrow_forward;
  const Rect thumb = thumb_rect(b);
  // Without a thumb the track has no back or forward side, so only the arrows respond.
  if (thumb.empty()) return ScrollPart::none;
  const int t0 = b.vertical ? thumb.y - b.bar.y : thumb.x - b.bar.x;
  const int t1 = t0 + (b.vertical ? thumb.height : thumb.width);
  if (along < t0) return ScrollPart::track_back;
  if (along >= t1) return ScrollPart::track_forward;
  return ScrollPart::thumb;
}

int scroll_position_after(const ScrollBar& b, ScrollPart part) {
  int p = b.position;
  switch (part) {
    case ScrollPart::arrow_back:
      p -= kScrollLine;
      break;
    case ScrollPart::arrow_forward:
      p += kScrollLine;
      break;
    case ScrollPart::track_back:
      p -= b.page;
      break;
    case ScrollPart::track_forward:
      p += b.page;
      break;
    default:
      break;
  }
  // A thumb or none part leaves the position alone; a step past either end stops at that end.
  return std::clamp(p, 0, b.max_position());
}

int scroll_position_for_thumb(const ScrollBar& b, int start) {
  const int free = track_length(b) - thumb_length(b);
  if (free <= 0) return 0;
  const int offset = std::clamp(start - kScrollBarSize, 0, free);
  // Adding half of `free` rounds to the nearest position: offset 7 of 16 with a maximum of 36
  // gives 260 / 16 = 16, where plain division would give 15.
  return static_cast<int>((static_cast<long long>(offset) * b.max_position() + free / 2) / free);
}

}  // namespace forms
