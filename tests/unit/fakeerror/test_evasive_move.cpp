// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// btnNao's evasive move and btnSim's click: where the button lands as a
// function of the time of day, the order of the handler's effects, what is
// repainted, and clicks where the two buttons overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakeerror/evasive_move.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

namespace {

using fakeerror::milliseconds_since_midnight;

// Places worked out by hand from the generator's definition, not by its code:
// state = state * 0x08088405 + 1 (mod 2^32), a draw below n is the high word of
// state * n; the left edge is the first draw below 428 plus 2, the top the
// second draw below 138 plus 2.
struct KnownPlace {
  forms::TimeOfDay now;
  forms::Point place;
};
// Seed 1 traced: its first state is 0x08088406, about 0.0314 of 2^32, so 428 times that gives 13
// and a left edge of 15. No place here has x 284 or y 129, where btnNao opens; one that did would
// lose its "left" or "top" effect in the test that walks this table.
const KnownPlace kKnownPlaces[] = {
    {{0, 0, 0, 0}, {2, 6}},           // seed 0: states 1 and 0x08088406
    {{0, 0, 0, 1}, {15, 120}},        //
    {{0, 0, 0, 3}, {42, 73}},         //
    {{3, 0, 0, 7}, {243, 131}},       // seed 10,800,007
    {{9, 41, 7, 512}, {177, 54}},     //
    {{10, 20, 30, 400}, {298, 27}},   //
    {{12, 0, 0, 0}, {163, 61}},       //
    {{23, 59, 59, 999}, {311, 139}},  // the last seed of a day: the bottom edge
};

// Takes the left edge before the top, and the order matters because both come from one running
// state. With seed 0 the first draw is 0 and the second 4, giving {2, 6}; drawn second, the left
// edge would be 15.
forms::Point drawn_place(std::uint32_t seed) {
  forms::RandomSource r;
  r.seed(seed);
  const int left = fakeerror::draw_left(r);
  return {left, fakeerror::draw_top(r)};
}

// Hours, minutes and seconds are folded into milliseconds: 13:45:30.250 is 825 minutes, then
// 49,530 seconds, then 49,530,250.
TEST(EvasivePlace, SeedCountsMillisecondsSinceMidnight) {
  EXPECT_EQ(milliseconds_since_midnight({0, 0, 0, 0}), 0u);
  EXPECT_EQ(milliseconds_since_midnight({0, 0, 1, 5}), 1005u);
  EXPECT_EQ(milliseconds_since_midnight({13, 45, 30, 250}), ((13u * 60 + 45) * 60 + 30) * 1000 + 250);
  EXPECT_EQ(milliseconds_since_midnight({23, 59, 59, 999}), 86'399'999u);
}

TEST(EvasivePlace, DrawsGiveTheKnownPlaces) {
  for (const auto& [now, place] : kKnownPlaces)
    EXPECT_EQ(drawn_place(milliseconds_since_midnight(now)), place)
        << now.hour << ":" << now.minute << ":" << now.second << "." << now.millisecond;
}

TEST(EvasivePlace, EveryEdgeReachedEvenlyAndNothingOutsideTheRanges) {
  // Sized so that the largest permitted edges, 429 and 139, are valid indexes. The ASSERTs in the
  // loop run before the counters are touched, so a draw outside the ranges ends the test instead
  // of writing past a vector.
  std::vector<int> lefts(430, 0), tops(140, 0);
  // Taking every 13th millisecond of the day still gives 6,646,154 seeds, at a thirteenth of the
  // work.
  constexpr std::uint32_t kSeeds = 86'400'000, kStride = 13;
  for (std::uint32_t seed = 0; seed < kSeeds; seed += kStride) {
    const forms::Point p = drawn_place(seed);
    ASSERT_GE(p.x, 2);
    ASSERT_LE(p.x, 429);
    ASSERT_GE(p.y, 2);
    ASSERT_LE(p.y, 139);
    ++lefts[static_cast<std::size_t>(p.x)];
    ++tops[static_cast<std::size_t>(p.y)];
  }
  // Slots 0 and 1 lie below the smallest edge and stay zero; without the + 2 they would be the
  // minimum.
  const auto [lmin, lmax] = std::minmax_element(lefts.begin() + 2, lefts.end());
  const auto [tmin, tmax] = std::minmax_element(tops.begin() + 2, tops.end());
  EXPECT_GT(*lmin, 0);
  EXPECT_GT(*tmin, 0);
  // Each left edge should come up about 15,528 times, give or take 776, and each top about 48,160
  // times, give or take 2,408. Checking the rarest and the commonest value bounds those in
  // between.
  const double draws = kSeeds / kStride;
  EXPECT_NEAR(*lmin, draws / 428, draws / 428 * 0.05);
  EXPECT_NEAR(*lmax, draws / 428, draws / 428 * 0.05);
  EXPECT_NEAR(*tmin, draws / 138, draws / 138 * 0.05);
  EXPECT_NEAR(*tmax, draws / 138, draws / 138 * 0.05);
}

// A shown dialog that logs what pointing at btnNao does. The constructor hooks on_control_moved
// before showing the form, then clears the platform so that what the opening recorded does not
// count. The hook captures this, so a dialog must stay where it was built and not be copied or
// moved.
struct EvasiveDialog : testing_support::ZembriloDialog {
  std::vector<std::string> effects;  // "left", "top" and "beep" in the order they happened

  EvasiveDialog() {
    form->on_control_moved = [this](const forms::Control& c, forms::Rect before, forms::Rect after) {
      if (&c != form->btnNao) return;
      if (after.x != before.x) effects.push_back("left");
      if (after.y != before.y) effects.push_back("top");
    };
    form->show();
    platform.clear();
  }
  // Aims at the button's current centre, so it can be called again after a jump. Beeps are read
  // from a counter, so its rise is turned into entries once mouse_move has returned.
  void point_at_nao() {
    const std::size_t beeps_before = static_cast<std::size_t>(platform.beeps);
    form->host().mouse_move(centre_of(*form->btnNao), 0, 0);
    for (std::size_t i = beeps_before; i < static_cast<std::size_t>(platform.beeps); ++i) effects.push_back("beep");
  }
};

TEST(EvasiveMove, LeftThenTopThenOneBeepToTheKnownPlace) {
  for (const auto& [now, place] : kKnownPlaces) {
    // A new dialog for each place puts btnNao back at {284, 129}, so both edges change and both
    // moves are logged.
    EvasiveDialog d;
    d.platform.now = now;
    d.point_at_nao();
    EXPECT_EQ(d.effects, (std::vector<std::string>{"left", "top", "beep"}));
    EXPECT_EQ(d.form->btnNao->bounds, (forms::Rect{place.x, place.y, 75, 40}));
    EXPECT_EQ(d.form->btnSim->bounds, (forms::Rect{156, 129, 75, 40}));
  }
}

TEST(EvasiveMove, RepaintsOnlyTheOldAndNewRectangles) {
  EvasiveDialog d;
  const auto& [now, to] = kKnownPlaces[3];
  d.platform.now = now;
  d.point_at_nao();
  // Left changes before top, so the button passes through {243, 129}; that halfway place must not
  // be in the list. The old and new rectangles overlap here and still come as two.
  EXPECT_EQ(d.platform.invalidated, (std::vector<forms::Rect>{{284, 129, 75, 40}, {to.x, to.y, 75, 40}}));
}

// The second call draws from the same seed and sets the edges to the values they already have, so
// nothing is moved or repainted.
TEST(EvasiveMove, SameMillisecondSamePlaceStillBeeps) {
  EvasiveDialog d;
  d.platform.now = {12, 0, 0, 0};
  d.point_at_nao();
  const forms::Rect first = d.form->btnNao->bounds;
  d.platform.clear();
  d.effects.clear();
  d.point_at_nao();  // pointer still over the button, clock unchanged
  EXPECT_EQ(d.form->btnNao->bounds, first);
  EXPECT_EQ(d.effects, (std::vector<std::string>{"beep"}));
  EXPECT_TRUE(d.platform.invalidated.empty());
  // The count survives platform.clear(), so it covers both calls.
  EXPECT_EQ(d.platform.beeps, 2);
}

TEST(EvasiveMove, EachReportBeepsOnceAndPointerElsewhereDoesNothing) {
  EvasiveDialog d;
  d.form->host().mouse_move({5, 170}, 0, 0);  // over the window, not the button
  d.form->host().mouse_move(d.centre_of(*d.form->btnSim), 0, 0);
  EXPECT_EQ(d.platform.beeps, 0);
  // The clock advances 100 ms a turn and each call aims afresh, so the pointer finds the button
  // wherever the last jump left it.
  for (int i = 0; i < 5; ++i) {
    d.platform.now = {1, 2, 3, i * 100};
    d.point_at_nao();
  }
  EXPECT_EQ(d.platform.beeps, 5);
  EXPECT_EQ(d.platform.quits, 0);
}

TEST(Buttons, OverlapClicksGoToTheTopmostButton) {
  EvasiveDialog d;
  TForm1& f = *d.form;
  f.set_left(*f.btnNao, 200);  // covers btnSim's right part: 200..230
  f.host().mouse_move({0, 0}, 0, 0);
  // btnSim spans x 156 to 230 and btnNao now starts at 200, so 215 lies in both and 170 in btnSim
  // alone.
  const forms::Point covered{215, 150}, uncovered{170, 150};
  ASSERT_EQ(d.window().control_at(covered), f.btnNao);
  // Pressed without a mouse_move onto btnNao first, which would make it jump away before the
  // press.
  f.host().mouse_down(covered, forms::left_button, 0);
  f.host().mouse_up(covered, forms::left_button, 0);
  EXPECT_EQ(d.platform.quits, 0) << "a click on btnNao has no visible effect";
  EXPECT_EQ(f.modal_result, 7);
  EXPECT_EQ(d.window().focus, f.btnNao) << "a click gives the button the focus";
  f.host().mouse_down(uncovered, forms::left_button, 0);
  f.host().mouse_up(uncovered, forms::left_button, 0);
  EXPECT_EQ(f.modal_result, 6);
  EXPECT_EQ(d.platform.quits, 1);
  EXPECT_EQ(d.platform.exit_code, 0);
}

TEST(EvasiveMove, RangesCountFromTheVisibleTopLeftOfAScrolledClientArea) {
  EvasiveDialog d;
  TForm1& f = *d.form;
  // The buttons reach x 359 and y 169, beyond a client area of 330 by 150, so both directions need
  // scrolling.
  f.host().resized({330, 150});  // both bars
  const forms::ScrollBar& h = f.scroll_layout().horizontal;
  const forms::ScrollBar& v = f.scroll_layout().vertical;
  ASSERT_TRUE(h.shown && v.shown);
  for (const forms::ScrollBar* b : {&h, &v}) {
    // A spot in the track 3 px short of the forward arrow; a press there scrolls forward. With the
    // scroll left at zero, the test could not tell the visible corner from the form's own origin.
    const forms::Point track_forward = b->vertical
                                           ? forms::Point{b->bar.x + 8, b->bar.bottom() - forms::kScrollBarSize - 3}
                                           : forms::Point{b->bar.right() - forms::kScrollBarSize - 3, b->bar.y + 8};
    f.host().mouse_down(track_forward, forms::left_button, 0);
    f.host().mouse_up(track_forward, forms::left_button, 0);
  }
  const forms::Point scroll = d.window().scroll;
  ASSERT_GT(scroll.x, 0);
  ASSERT_GT(scroll.y, 0);
  for (const auto& [now, to] : {kKnownPlaces[2], kKnownPlaces[4]}) {
    d.platform.now = now;
    // Read anew each turn, since the first jump has moved the button. Results are compared in
    // client coordinates: {42, 73} counts from the visible corner, whatever the scroll position.
    const forms::Rect before = d.window().client_rect(*f.btnNao);
    f.host().mouse_move({before.x + 1, before.y + 1}, 0, 0);
    ASSERT_EQ(d.window().scroll, scroll) << "the jump leaves the scroll position alone";
    EXPECT_EQ(d.window().client_rect(*f.btnNao), (forms::Rect{to.x, to.y, 75, 40}));
  }
}

TEST(Buttons, PressOnSimThenDragOverNaoDoesNotMakeItJump) {
  EvasiveDialog d;
  TForm1& f = *d.form;
  const forms::Point sim = d.centre_of(*f.btnSim), nao = d.centre_of(*f.btnNao);
  // The press gives btnSim the capture until the release, so moves over btnNao do not reach
  // btnNao's handler.
  f.host().mouse_down(sim, forms::left_button, 0);
  f.host().mouse_move(nao, forms::left_button, 0);
  f.host().mouse_move({600, 300}, forms::left_button, 0);  // out of the window, still held
  EXPECT_EQ(d.platform.beeps, 0);
  EXPECT_EQ(f.btnNao->bounds.x, 284);
  f.host().mouse_up(nao, forms::left_button, 0);
  EXPECT_EQ(d.platform.quits, 0) << "released over another button: no click";
  f.host().mouse_move(nao, 0, 0);  // the capture ended with the release
  EXPECT_EQ(d.platform.beeps, 1);
}

TEST(Buttons, ASecondPressOfADoubleClickOnAButtonIsAPress) {
  EvasiveDialog d;
  TForm1& f = *d.form;
  f.set_left(*f.btnNao, 20);
  f.set_top(*f.btnNao, 100);
  f.host().mouse_down({0, 0}, forms::left_button, 0);  // settle the move without pointing at btnNao
  f.host().mouse_up({0, 0}, forms::left_button, 0);
  const forms::Point nao = d.centre_of(*f.btnNao);
  f.host().mouse_down(nao, forms::left_button, 0);
  f.host().mouse_up(nao, forms::left_button, 0);
  ASSERT_EQ(f.modal_result, 7);
  // Cleared so that the 7 checked at the end can come only from the second click.
  f.modal_result = 0;
  // The second press of a double click arrives as this event in place of a mouse_down. It must act
  // as a press, or the release after it would click nothing.
  f.host().mouse_double_click(nao, forms::left_button, 0);
  EXPECT_EQ(d.window().pressed, f.btnNao) << "drawn pressed";
  f.host().mouse_up(nao, forms::left_button, 0);
  EXPECT_EQ(f.modal_result, 7) << "the button clicked again";
}

TEST(Buttons, CloseRequestEndsWithZero) {
  EvasiveDialog d;
  d.form->host().close_requested();
  EXPECT_EQ(d.platform.quits, 1);
  EXPECT_EQ(d.platform.exit_code, 0);
}

TEST(Buttons, TerminationHookCanRefuse) {
  EvasiveDialog d;
  // A hook that returns false vetoes the exit, so the S key, which otherwise ends the program,
  // leads to no quit.
  d.app.termination_hooks.push_back([] { return false; });
  d.form->host().key_down({forms::Key::letter, 'S', 0});
  EXPECT_EQ(d.platform.quits, 0);
}

}  // namespace
