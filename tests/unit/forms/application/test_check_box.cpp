// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A kind of control the runtime was never told of, the test window's check
// box: its class alone keeps its state, takes its click and its key, paints
// it and describes it.
#include <gtest/gtest.h>

#include "tests/support/check_box.h"
#include "tests/support/memory_canvas.h"
#include "tests/support/test_window.h"

namespace {

using testing_support::checked;

struct CheckBoxFixture : ::testing::Test {
  testing_support::TestApplication t;
  void SetUp() override {
    ASSERT_TRUE(t.opened.ok()) << t.opened.error();
    t.app.show();
  }
  forms::FormHost& host() { return t.form->host(); }
  forms::Control& box() { return *t.form->Check; }
  void click(forms::Point p) {
    host().mouse_down(p, forms::left_button, 0);
    host().mouse_up(p, forms::left_button, 0);
  }
  forms::Image painted() {
    const forms::Rect r = t.window().client_rect(box());
    testing_support::MemoryCanvas canvas(t.window().client.width, t.window().client.height, t.platform);
    host().paint(canvas, r);
    return canvas.image;
  }
  const forms::AccessibleNode& node() const {
    for (const auto& n : t.platform.accessibility_updates.back())
      if (n.name == "Marcar") return n;
    ADD_FAILURE() << "no node for the check box";
    return t.platform.accessibility_updates.back().front();
  }
};

TEST_F(CheckBoxFixture, AClickTogglesItBeforeItsHandlerRunsAndRepaintsIt) {
  const forms::Image unchecked = painted();
  EXPECT_EQ(node().role, forms::AccessibleRole::button);
  EXPECT_EQ(node().description, testing_support::kUnchecked);

  click(t.centre_of(box()));
  EXPECT_TRUE(checked(box()));
  EXPECT_EQ(t.form->check_clicks, std::vector<bool>{true}) << "the handler sees the new state";
  EXPECT_EQ(t.window().focus, &box()) << "a press gives it the focus";
  EXPECT_NE(painted().pixels, unchecked.pixels);
  EXPECT_EQ(node().description, testing_support::kChecked);

  t.platform.invalidated.clear();
  host().accessible_press(node().id);  // a reader's press is a click too, and repaints it
  EXPECT_EQ(t.platform.invalidated, std::vector<forms::Rect>{t.window().client_rect(box())});
  EXPECT_FALSE(checked(box()));
  EXPECT_EQ(t.form->check_clicks, (std::vector<bool>{true, false}));
  EXPECT_EQ(node().description, testing_support::kUnchecked);
}

TEST_F(CheckBoxFixture, SpaceGoesToItsClassOnlyWhileItHasTheFocus) {
  host().key_down({forms::Key::space});  // the focus is on btnYes: the form's keys click it
  EXPECT_FALSE(checked(box()));
  EXPECT_EQ(t.form->yes_clicks, 1);

  for (int i = 0; i < 2; ++i) host().key_down({forms::Key::tab});
  ASSERT_EQ(t.window().focus, &box()) << "it is in the focus order after the buttons";
  host().key_down({forms::Key::space});
  EXPECT_TRUE(checked(box()));
  EXPECT_TRUE(t.form->check_clicks.empty()) << "its class took the key; the form never clicked it";
  EXPECT_EQ(t.form->yes_clicks, 1);
  EXPECT_TRUE(node().focused);
  EXPECT_EQ(node().description, testing_support::kChecked);
}

}  // namespace
