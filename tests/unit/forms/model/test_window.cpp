// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Building a window from the neutral test window's description: the rules a
// description must keep, stacking and hit-testing by class, media that cannot
// be read.
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/classic/controls.h"
#include "forms/host/form_host.h"
#include "forms/model/window.h"

namespace {

using testing_support::rect_of;
using testing_support::test_record;

// Builds windows from the test description, whole or spoiled, and checks the resulting controls,
// their stacking and the errors. Built keeps the platform, the readers and the result together:
// window starts as a failure and the constructor replaces it, using pointers to the members
// declared before it. A test has to check window.ok() before calling w() or at(), which use its
// value. Spoiled descriptions are made from a copy of the records, as the shared one is const.
struct Built {
  testing_support::FakePlatform platform;
  std::vector<std::string> runs;
  forms::MediaReaders readers = testing_support::test_readers(runs);
  forms::Result<std::unique_ptr<forms::Window>> window = forms::fail("not built");

  explicit Built(const forms::WindowDescription& d) {
    window = forms::build_window(d, {&platform, readers.picture, readers.icon, &readers.objects});
  }
  forms::Window& w() { return *window.value(); }
  // Gives the name of the control hit at p, or "window" where control_at() finds none, so that a
  // hit and a miss compare as plain strings.
  std::string at(forms::Point p) {
    const forms::Control* c = w().control_at(p);
    return c ? std::string(c->name) : "window";
  }
};

const forms::WindowDescription& test_window() { return testing_support::test_form_description().window; }

// One pixel in from the top left corner by default, which keeps the point off the control's
// outermost edge.
forms::Point inside(const forms::Rect& r, int dx = 1, int dy = 1) { return {r.x + dx, r.y + dy}; }

TEST(BuildWindow, ControlsTakeTheirClassPlaceAndContainer) {
  Built b(test_window());
  ASSERT_TRUE(b.window.ok()) << b.window.error();
  // The loop below walks the records only, so a control made in excess would show up just here.
  ASSERT_EQ(b.w().controls.size(), test_window().controls.size());
  for (const forms::ControlRecord& r : test_window().controls) {
    const forms::Control* c = b.w().find(r.name);
    ASSERT_NE(c, nullptr) << r.name;
    EXPECT_EQ(c->kind, r.kind) << r.name;
    // A control directly on the window has no parent, which matches an empty container name in its
    // record.
    EXPECT_EQ(c->parent ? c->parent->name : "", r.container) << r.name;
  }
  const forms::Rect frame = rect_of(test_record("Frame")), box = rect_of(test_record("PictureBox"));
  // A record's place is relative to its container, while client_rect() counts from the window, so
  // the frame's corner is added.
  EXPECT_EQ(b.w().client_rect(*b.w().find("PictureBox")), box.offset(frame.x, frame.y)) << "counted from its frame";
  EXPECT_TRUE(b.w().media_errors.empty());
  EXPECT_EQ(b.w().find("PictureBox")->picture.width, 64);
  ASSERT_NE(forms::contained_object(*b.w().find("Object")), nullptr);
  EXPECT_NE(forms::contained_object(*b.w().find("Object"))->object, nullptr);
}

TEST(BuildWindow, HitTestingFollowsTheClassesStacking) {
  Built b(test_window());
  ASSERT_TRUE(b.window.ok());
  // Window-less controls lie below every windowed one of their container.
  const auto order = b.w().stacking_order(nullptr);
  const auto first_windowed = std::find_if(order.begin(), order.end(), [](auto* c) { return !c->windowless(); });
  // Window-less controls come first in the order, so nothing after the first windowed one may be
  // window-less.
  EXPECT_TRUE(std::all_of(first_windowed, order.end(), [](auto* c) { return !c->windowless(); }));
  EXPECT_EQ(order.front()->name, "Title");
  const forms::Rect frame = rect_of(test_record("Frame"));
  // Hit-testing takes window coordinates, so the box is moved by its frame's corner before a point
  // in it is chosen.
  const forms::Rect box = rect_of(test_record("PictureBox")).offset(frame.x, frame.y);
  const std::pair<forms::Point, const char*> cases[] = {
      {inside(box, 10, 10), "PictureBox"},                   // inside the frame, through it
      {inside(frame, 2, frame.height - 2), "Frame"},         // the frame's own surface
      {inside(rect_of(test_record("Picture"))), "Picture"},  // window-less, on the window
      {inside(rect_of(test_record("Object"))), "window"},    // hidden: the surface beneath
      {inside(rect_of(test_record("btnYes"))), "btnYes"},
      {{frame.right() + 2, frame.y + 2}, "window"},
  };
  for (const auto& [p, name] : cases) EXPECT_EQ(b.at(p), name) << p.x << "," << p.y;
}

TEST(BuildWindow, ADescriptionBreakingItsRulesIsRefusedByName) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(std::vector<forms::ControlRecord>&);
    const char* named;
  };
  // Each case breaks one rule. Swapping the first two records, for example, puts PictureBox ahead
  // of the frame that holds it, and a container has to be made before its contents.
  const Case cases[] = {
      {"two controls of one name", [](auto& v) { v[3].name = "Caption"; }, "two controls are named Caption"},
      {"a container that is no frame", [](auto& v) { v[3].container = "Caption"; }, "Title names a container"},
      {"a container made later", [](auto& v) { std::swap(v[0], v[1]); }, "PictureBox names a container"},
      {"no class", [](auto& v) { v[4].kind = nullptr; }, "Picture has no control class"},
  };
  for (const Case& c : cases) {
    // Copied afresh for each case, so that one spoiled record does not carry over into the next.
    std::vector<forms::ControlRecord> controls(test_window().controls.begin(), test_window().controls.end());
    c.spoil(controls);
    Built b({test_window().window, controls});
    ASSERT_FALSE(b.window.ok()) << c.what;
    // Only a part of the message is compared, enough to show that the offending control is named.
    EXPECT_NE(b.window.error().find(c.named), std::string::npos) << c.what << ": " << b.window.error();
  }
}

TEST(BuildWindow, MediaThatCannotBeReadLeaveTheSlotEmptyAndSayWhy) {
  static constexpr std::uint8_t kDamaged[] = {1, 2};
  std::vector<forms::ControlRecord> controls(test_window().controls.begin(), test_window().controls.end());
  controls[1].picture = kDamaged;
  // The data stay readable here; it is the class name that finds no server among the readers.
  controls[5].object_class = "Unknown";
  Built b({test_window().window, controls});
  ASSERT_TRUE(b.window.ok()) << b.window.error();
  EXPECT_TRUE(b.w().find("PictureBox")->picture.empty());
  ASSERT_NE(forms::contained_object(*b.w().find("Object")), nullptr);
  // The control keeps its object slot, but with nothing in it, so code using a contained object
  // has to check both pointers.
  EXPECT_EQ(forms::contained_object(*b.w().find("Object"))->object, nullptr);
  EXPECT_EQ(b.w().media_errors,
            (std::vector<std::string>{"PictureBox: not a test picture",
                                      "Object: no server is registered for the object class Unknown"}));
  EXPECT_FALSE(b.w().find("Picture")->picture.empty()) << "the others are read";
}

}  // namespace
