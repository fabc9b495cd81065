// Automatic scroll bars: when they appear, their ranges, and that scrolling
// moves the contents (painting, hit-testing) while the bars stay put.
#include <gtest/gtest.h>

#include "forms/application/scroll_bars.h"
#include "tests/support/memory_canvas.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

namespace {

using forms::kScrollBarSize;

TEST(ScrollLayout, BarsAppearExactlyWhenAnEdgeLiesBeyondTheView) {
  struct Case {
    forms::Size client, extent;
    bool horizontal, vertical;
  };
  const Case cases[] = {
      {{507, 181}, {507, 181}, false, false},  // edges on the border still fit
      {{507, 181}, {508, 100}, true, false},
      {{507, 181}, {100, 182}, false, true},
      {{507, 181}, {508, 182}, true, true},
      {{507, 181}, {500, 182}, true, true},  // one bar takes room and brings the other
      {{507, 181}, {495, 100}, false, false},
  };
  for (const Case& c : cases) {
    const forms::ScrollLayout l = forms::layout_scroll_bars(c.client, c.extent, {});
    EXPECT_EQ(l.horizontal.shown, c.horizontal) << c.extent.width << "x" << c.extent.height;
    EXPECT_EQ(l.vertical.shown, c.vertical) << c.extent.width << "x" << c.extent.height;
  }
  const forms::ScrollLayout l = forms::layout_scroll_bars({300, 181}, {504, 100}, {1000, 0});
  EXPECT_EQ(l.horizontal.range, 504);
  EXPECT_EQ(l.horizontal.page, 300);
  EXPECT_EQ(l.horizontal.position, 204);  // clamped to range - page
  EXPECT_EQ(l.horizontal.bar, (forms::Rect{0, 181 - kScrollBarSize, 300, kScrollBarSize}));
}

TEST(ScrollLayout, PartsAndPositions) {
  const forms::ScrollLayout l = forms::layout_scroll_bars({300, 181}, {600, 100}, {});
  const forms::ScrollBar& h = l.horizontal;
  const int y = h.bar.y + 5;
  EXPECT_EQ(forms::scroll_part_at(h, {3, y}), forms::ScrollPart::arrow_back);
  EXPECT_EQ(forms::scroll_part_at(h, {296, y}), forms::ScrollPart::arrow_forward);
  EXPECT_EQ(forms::scroll_part_at(h, {kScrollBarSize + 2, y}), forms::ScrollPart::thumb);
  EXPECT_EQ(forms::scroll_part_at(h, {250, y}), forms::ScrollPart::track_forward);
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::arrow_forward), forms::kScrollLine);
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::arrow_back), 0);
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::track_forward), 300);
  EXPECT_EQ(forms::scroll_position_for_thumb(h, 10'000), h.max_position());
}

TEST(DialogScrollBars, NoneAtTheDesignSize) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok());
  EXPECT_FALSE(d.form->scroll_layout().horizontal.shown);
  EXPECT_FALSE(d.form->scroll_layout().vertical.shown);
}

TEST(DialogScrollBars, ShrinkingBringsABarAndScrollingMovesTheControls) {
  testing_support::ZembriloDialog d;
  TForm1& f = *d.form;
  f.resized({330, 200});  // narrower than btnNao's right edge (359) and Label1's
  const forms::ScrollBar& h = f.scroll_layout().horizontal;
  ASSERT_TRUE(h.shown);
  EXPECT_FALSE(f.scroll_layout().vertical.shown);
  EXPECT_EQ(h.range, f.Label1->bounds.right());  // the farthest edge

  const forms::Point forward_arrow{h.bar.right() - 4, h.bar.y + 8};
  d.platform.clear();
  f.mouse_down(forward_arrow, forms::left_button, 0);
  f.mouse_up(forward_arrow, forms::left_button, 0);
  EXPECT_EQ(d.window().scroll.x, forms::kScrollLine);
  ASSERT_FALSE(d.platform.invalidated.empty());
  EXPECT_EQ(d.platform.invalidated.front(), (forms::Rect{0, 0, 330, 200})) << "the shifted contents are repainted";
  EXPECT_EQ(d.window().client_rect(*f.btnNao).x, 284 - forms::kScrollLine);
  EXPECT_EQ(f.btnNao->bounds.x, 284) << "the control's own place is unchanged";

  // Painted: the bar's arrow button face at its place, the contents shifted.
  testing_support::MemoryCanvas canvas(330, 200, d.platform);
  f.paint(canvas, {0, 0, 330, 200});
  const forms::Rect arrow{h.bar.right() - forms::kScrollBarSize, h.bar.y, forms::kScrollBarSize, forms::kScrollBarSize};
  EXPECT_EQ(canvas.at(arrow.x + 3, arrow.y + 3), forms::colors::button_face);
  EXPECT_EQ(canvas.at(arrow.right() - 1, arrow.y + 2), forms::colors::dark_shadow);  // raised edge
  EXPECT_EQ(canvas.at(arrow.x + 8, arrow.y + 8), forms::colors::dark_shadow);        // the arrow
  EXPECT_EQ(d.window().control_at({284 - forms::kScrollLine + 1, 130}), f.btnNao);

  f.resized({507, 200});  // everything fits again: the bar goes, the contents return
  EXPECT_FALSE(f.scroll_layout().horizontal.shown);
  EXPECT_EQ(d.window().scroll.x, 0);
}

TEST(DialogScrollBars, ButtonLandingOutsideAShrunkenClientBringsTheBar) {
  testing_support::ZembriloDialog d;
  TForm1& f = *d.form;
  f.resized({500, 181});  // still wider than every control
  ASSERT_FALSE(f.scroll_layout().horizontal.shown);
  f.set_left(*f.btnNao, 429);
  f.mouse_move({0, 0}, 0, 0);  // the next event settles the move
  EXPECT_TRUE(f.scroll_layout().horizontal.shown);
  EXPECT_EQ(f.scroll_layout().horizontal.range, 504);
}

}  // namespace
