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

using fakeerror::evasive_place;
using fakeerror::milliseconds_since_midnight;

TEST(EvasivePlace, SeedCountsMillisecondsSinceMidnight) {
  EXPECT_EQ(milliseconds_since_midnight({0, 0, 0, 0}), 0u);
  EXPECT_EQ(milliseconds_since_midnight({0, 0, 1, 5}), 1005u);
  EXPECT_EQ(milliseconds_since_midnight({13, 45, 30, 250}), ((13u * 60 + 45) * 60 + 30) * 1000 + 250);
  EXPECT_EQ(milliseconds_since_midnight({23, 59, 59, 999}), 86'399'999u);
}

TEST(EvasivePlace, SameSeedSamePlace) {
  for (std::uint32_t seed : {0u, 1u, 43'200'000u, 86'399'999u}) EXPECT_EQ(evasive_place(seed), evasive_place(seed));
  // Midnight on any day gives seed 0, so one place.
  EXPECT_EQ(evasive_place(milliseconds_since_midnight({0, 0, 0, 0})), evasive_place(0));
}

TEST(EvasivePlace, EveryEdgeReachedEvenlyAndNothingOutsideTheRanges) {
  std::vector<int> lefts(430, 0), tops(140, 0);
  constexpr std::uint32_t kSeeds = 86'400'000, kStride = 13;
  for (std::uint32_t seed = 0; seed < kSeeds; seed += kStride) {
    const forms::Point p = evasive_place(seed);
    ASSERT_GE(p.x, 2);
    ASSERT_LE(p.x, 429);
    ASSERT_GE(p.y, 2);
    ASSERT_LE(p.y, 139);
    ++lefts[static_cast<std::size_t>(p.x)];
    ++tops[static_cast<std::size_t>(p.y)];
  }
  const auto [lmin, lmax] = std::minmax_element(lefts.begin() + 2, lefts.end());
  const auto [tmin, tmax] = std::minmax_element(tops.begin() + 2, tops.end());
  EXPECT_GT(*lmin, 0);
  EXPECT_GT(*tmin, 0);
  const double draws = kSeeds / kStride;
  EXPECT_NEAR(*lmin, draws / 428, draws / 428 * 0.05);
  EXPECT_NEAR(*lmax, draws / 428, draws / 428 * 0.05);
  EXPECT_NEAR(*tmin, draws / 138, draws / 138 * 0.05);
  EXPECT_NEAR(*tmax, draws / 138, draws / 138 * 0.05);
}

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
  void point_at_nao() {
    const std::size_t beeps_before = static_cast<std::size_t>(platform.beeps);
    form->mouse_move(centre_of(*form->btnNao), 0, 0);
    for (std::size_t i = beeps_before; i < static_cast<std::size_t>(platform.beeps); ++i) effects.push_back("beep");
  }
};

TEST(EvasiveMove, LeftThenTopThenOneBeep) {
  EvasiveDialog d;
  d.platform.now = {10, 20, 30, 400};
  const forms::Point expected = evasive_place(milliseconds_since_midnight(d.platform.now));
  ASSERT_NE(expected.x, 284);
  ASSERT_NE(expected.y, 129);
  d.point_at_nao();
  EXPECT_EQ(d.effects, (std::vector<std::string>{"left", "top", "beep"}));
  EXPECT_EQ(d.form->btnNao->bounds, (forms::Rect{expected.x, expected.y, 75, 40}));
  EXPECT_EQ(d.form->btnSim->bounds, (forms::Rect{156, 129, 75, 40}));
}

TEST(EvasiveMove, RepaintsOnlyTheOldAndNewRectangles) {
  EvasiveDialog d;
  d.platform.now = {3, 0, 0, 7};
  const forms::Point to = evasive_place(milliseconds_since_midnight(d.platform.now));
  d.point_at_nao();
  EXPECT_EQ(d.platform.invalidated, (std::vector<forms::Rect>{{284, 129, 75, 40}, {to.x, to.y, 75, 40}}));
}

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
  EXPECT_EQ(d.platform.beeps, 2);
}

TEST(EvasiveMove, EachReportBeepsOnceAndPointerElsewhereDoesNothing) {
  EvasiveDialog d;
  d.form->mouse_move({5, 170}, 0, 0);  // over the window, not the button
  d.form->mouse_move(d.centre_of(*d.form->btnSim), 0, 0);
  EXPECT_EQ(d.platform.beeps, 0);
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
  f.mouse_move({0, 0}, 0, 0);
  const forms::Point covered{215, 150}, uncovered{170, 150};
  ASSERT_EQ(d.window().control_at(covered), f.btnNao);
  f.mouse_down(covered, forms::left_button, 0);
  f.mouse_up(covered, forms::left_button, 0);
  EXPECT_EQ(d.platform.quits, 0) << "a click on btnNao has no visible effect";
  EXPECT_EQ(f.modal_result, 7);
  EXPECT_EQ(d.window().focus, f.btnNao) << "a click gives the button the focus";
  f.mouse_down(uncovered, forms::left_button, 0);
  f.mouse_up(uncovered, forms::left_button, 0);
  EXPECT_EQ(f.modal_result, 6);
  EXPECT_EQ(d.platform.quits, 1);
  EXPECT_EQ(d.platform.exit_code, 0);
}

TEST(Buttons, CloseRequestEndsWithZero) {
  EvasiveDialog d;
  d.form->close_requested();
  EXPECT_EQ(d.platform.quits, 1);
  EXPECT_EQ(d.platform.exit_code, 0);
}

TEST(Buttons, TerminationHookCanRefuse) {
  EvasiveDialog d;
  d.app.termination_hooks.push_back([] { return false; });
  d.form->key_down({forms::Key::letter, 'S', 0});
  EXPECT_EQ(d.platform.quits, 0);
}

}  // namespace
