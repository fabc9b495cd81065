// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Automatic scroll bars: when they appear, their ranges, and that scrolling
// moves the contents (painting, hit-testing) while the bars stay put.
#include <gtest/gtest.h>

#include "forms/application/scroll_bars.h"
#include "tests/support/memory_canvas.h"
#include "tests/support/test_window.h"

namespace {

using forms::kScrollBarSize;

// Expected values follow from the client size against the contents' extent, the farthest right and
// bottom edges. A bar is due at one pixel over, so extent 507 in client 507 shows none and 508
// shows one.
TEST(ScrollLayout, BarsAppearExactlyWhenAnEdgeLiesBeyondTheView) {
  struct Case {
    forms::Size client, extent;
    bool horizontal, vertical;
  };
  // In the 500 x 182 case only the height is over, by one pixel. The vertical bar then takes its
  // width out of 507, less than 500 remains, and the horizontal bar has to follow. A layout that
  // tested each axis once, on its own, would miss this.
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
  // The requested offset of 1000 is far past the end. The largest position is 504 - 300 = 204,
  // where the last 300 pixels of the contents fill the view. With no vertical bar, the horizontal
  // one spans the full client width.
  const forms::ScrollLayout l = forms::layout_scroll_bars({300, 181}, {504, 100}, {1000, 0});
  EXPECT_EQ(l.horizontal.range, 504);
  EXPECT_EQ(l.horizontal.page, 300);
  EXPECT_EQ(l.horizontal.position, 204);  // clamped to range - page
  EXPECT_EQ(l.horizontal.bar, (forms::Rect{0, 181 - kScrollBarSize, 300, kScrollBarSize}));
}

TEST(ScrollLayout, PartsAndPositions) {
  // Range 600 with page 300 gives positions 0 to 300, and the bar starts at 0. The expected values
  // below rest on these numbers.
  const forms::ScrollLayout l = forms::layout_scroll_bars({300, 181}, {600, 100}, {});
  const forms::ScrollBar& h = l.horizontal;
  const int y = h.bar.y + 5;
  EXPECT_EQ(forms::scroll_part_at(h, {3, y}), forms::ScrollPart::arrow_back);
  EXPECT_EQ(forms::scroll_part_at(h, {296, y}), forms::ScrollPart::arrow_forward);
  EXPECT_EQ(forms::scroll_part_at(h, {kScrollBarSize + 2, y}), forms::ScrollPart::thumb);
  EXPECT_EQ(forms::scroll_part_at(h, {250, y}), forms::ScrollPart::track_forward);
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::arrow_forward), forms::kScrollLine);
  // Already at 0, so a step back has to stay there and not turn negative.
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::arrow_back), 0);
  // A click on the track moves by one page: 0 + 300, which is also the last position.
  EXPECT_EQ(forms::scroll_position_after(h, forms::ScrollPart::track_forward), 300);
  // A thumb dragged far beyond the track ends at the last position, not outside the range.
  EXPECT_EQ(forms::scroll_position_for_thumb(h, 10'000), h.max_position());
}

// The rectangle as the form description holds it, relative to the control's parent. Expectations
// are computed from it, so they follow the description if the test form is laid out anew.
forms::Rect stored(std::string_view name) { return testing_support::rect_of(testing_support::test_record(name)); }

TEST(FormScrollBars, NoneAtTheDesignSize) {
  testing_support::TestApplication t;
  ASSERT_TRUE(t.opened.ok()) << t.opened.error();
  EXPECT_FALSE(t.form->scroll_layout().horizontal.shown);
  EXPECT_FALSE(t.form->scroll_layout().vertical.shown);
}

TEST(FormScrollBars, ShrinkingBringsABarAndScrollingMovesTheControls) {
  testing_support::TestApplication t;
  testing_support::TestForm& f = *t.form;
  const forms::Rect no = stored("btnNo");
  const int height = t.window().client.height;
  // The client ends 35 pixels short of the farthest edge, so the bar can travel 35 pixels. One
  // line step has to fit in that, or the click below would be clamped and the offset would differ
  // from kScrollLine.
  f.host().resized({no.right() - 35, height});  // narrower than the No button's right edge, the farthest
  const forms::ScrollBar& h = f.scroll_layout().horizontal;
  ASSERT_TRUE(h.shown);
  EXPECT_FALSE(f.scroll_layout().vertical.shown);
  EXPECT_EQ(h.range, no.right());

  const forms::Point forward_arrow{h.bar.right() - 4, h.bar.y + 8};
  // Forget what the resize recorded, so that the first invalidated area below comes from the
  // click.
  t.platform.clear();
  f.host().mouse_down(forward_arrow, forms::left_button, 0);
  f.host().mouse_up(forward_arrow, forms::left_button, 0);
  EXPECT_EQ(t.window().scroll.x, forms::kScrollLine);
  ASSERT_FALSE(t.platform.invalidated.empty());
  EXPECT_EQ(t.platform.invalidated.front(), (forms::Rect{0, 0, no.right() - 35, height}))
      << "the shifted contents are repainted";
  // Scrolling is applied when a control's rectangle is turned into client coordinates; bounds is
  // never rewritten.
  EXPECT_EQ(t.window().client_rect(*f.btnNo).x, no.x - forms::kScrollLine);
  EXPECT_EQ(f.btnNo->bounds.x, no.x) << "the control's own place is unchanged";
  // PictureBox is placed relative to Frame, so its client position adds both offsets and subtracts
  // the scroll once. Subtracting it for each parent level would move it too far.
  EXPECT_EQ(t.window().client_rect(*f.PictureBox).x, stored("Frame").x + stored("PictureBox").x - forms::kScrollLine)
      << "a frame's children move with it";

  // Painted: the bar's arrow button face at its place, the contents shifted.
  testing_support::MemoryCanvas canvas(no.right() - 35, height, t.platform);
  f.host().paint(canvas, {0, 0, no.right() - 35, height});
  const forms::Rect arrow{h.bar.right() - forms::kScrollBarSize, h.bar.y, forms::kScrollBarSize, forms::kScrollBarSize};
  EXPECT_EQ(canvas.at(arrow.x + 3, arrow.y + 3), forms::colors::button_face);
  EXPECT_EQ(canvas.at(arrow.right() - 1, arrow.y + 2), forms::colors::dark_shadow);  // raised edge
  EXPECT_EQ(canvas.at(arrow.x + 8, arrow.y + 8), forms::colors::dark_shadow);        // the arrow
  // Hit-testing has to subtract the same offset as painting, or clicks would land on controls
  // beside the ones seen.
  EXPECT_EQ(t.window().control_at({no.x - forms::kScrollLine + 1, no.y + 1}), f.btnNo);

  // With 30 pixels to spare the bar is gone, and an offset left behind would strand the contents
  // with no bar to bring them back.
  f.host().resized({no.right() + 30, height});  // everything fits again: the bar goes, the contents return
  EXPECT_FALSE(f.scroll_layout().horizontal.shown);
  EXPECT_EQ(t.window().scroll.x, 0);
}

TEST(FormScrollBars, ButtonLandingOutsideAShrunkenClientBringsTheBar) {
  testing_support::TestApplication t;
  testing_support::TestForm& f = *t.form;
  const forms::Rect no = stored("btnNo");
  f.host().resized({no.right() + 10, t.window().client.height});  // still wider than every control
  ASSERT_FALSE(f.scroll_layout().horizontal.shown);
  // The right edge moves from 10 pixels inside the client to 30 outside it, without any resize.
  f.set_left(*f.btnNo, no.x + 40);
  f.host().mouse_move({0, 0}, 0, 0);  // the next event settles the move
  EXPECT_TRUE(f.scroll_layout().horizontal.shown);
  EXPECT_EQ(f.scroll_layout().horizontal.range, no.right() + 40);
}

TEST(FormScrollBars, NoneWhereTheDescriptionAsksForNone) {
  // A copy of its own, so that turning auto_scroll off stays within this test.
  forms::FormDescription fixed = testing_support::test_form_description();
  fixed.form.auto_scroll = false;
  testing_support::FakePlatform platform;
  std::vector<std::string> runs, errors;
  // The resource table holds a pointer to fixed, which is declared before app and therefore
  // outlives it.
  const forms::FormResource stored_forms[] = {{"TTESTFORM", &fixed}};
  forms::Application app({stored_forms, testing_support::test_readers(runs), {}, {}});
  // create_form receives this pointer and the test reads it only after open has succeeded.
  testing_support::TestForm* f = nullptr;
  app.create_form(f);
  ASSERT_TRUE(app.open(platform, errors).ok());
  f->host().resized({100, 100});
  EXPECT_FALSE(f->scroll_layout().horizontal.shown);
  EXPECT_FALSE(f->scroll_layout().vertical.shown);
}

}  // namespace
