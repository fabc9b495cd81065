// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The accessible description of the neutral test window and the seam to
// assistive technology: what is sent and when, and the focus and press
// requests that come back.
#include <gtest/gtest.h>

#include "forms/model/accessible_description.h"
#include "tests/support/test_window.h"

namespace {

using forms::AccessibleRole;
using forms::AccessibleTree;
using testing_support::TestApplication;

struct Expected {
  int id, parent;
  AccessibleRole role;
  const char* name;
  const char* control;  // whose rectangle; null: the window
  bool focusable, pressable;
  const char* shortcut;
};

struct SeamFixture : ::testing::Test {
  TestApplication t;
  void SetUp() override { ASSERT_TRUE(t.opened.ok()) << t.opened.error(); }
  const AccessibleTree& last_sent() const { return t.platform.accessibility_updates.back(); }
  std::size_t sent() const { return t.platform.accessibility_updates.size(); }
  int id_of(const forms::Control* c) const {
    for (const auto& n : last_sent())
      if (n.id != 0 && forms::control_of_node(t.form->window(), n.id) == c) return n.id;
    return -1;
  }
};

TEST_F(SeamFixture, DescribesEachShownControlByItsClassInCreationOrder) {
  t.app.show();
  ASSERT_EQ(sent(), 1u);
  // clang-format off
  const Expected expected[] = {
    {0, -1, AccessibleRole::window,   "Janela de teste", nullptr,      false, false, ""},
    {1, 0,  AccessibleRole::grouping, "Moldura",         "Frame",      false, false, ""},
    {2, 1,  AccessibleRole::graphic,  "Moldura",         "PictureBox", false, false, ""},
    {3, 1,  AccessibleRole::text,     "Uma legenda longa de duas linhas", "Caption", false, false, ""},
    {4, 0,  AccessibleRole::text,     "T\xC3\xADtulo",   "Title",      false, false, ""},
    {5, 0,  AccessibleRole::graphic,  "",                "Picture",    false, false, ""},
    {7, 0,  AccessibleRole::button,   "Sim",             "btnYes",     true,  true,  "Alt+S"},
    {8, 0,  AccessibleRole::button,   "N\xC3\xA3o",      "btnNo",      true,  true,  "Alt+N"},
    {9, 0,  AccessibleRole::button,   "Marcar",          "Check",      true,  true,  ""},
  };
  // clang-format on
  const AccessibleTree& tree = last_sent();
  ASSERT_EQ(tree.size(), std::size(expected));
  forms::Window& w = t.window();
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const Expected& e = expected[i];
    const forms::AccessibleNode& n = tree[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(n.id, e.id);
    EXPECT_EQ(n.parent, e.parent);
    EXPECT_EQ(n.role, e.role);
    EXPECT_EQ(n.name, e.name);
    const forms::Rect whole{0, 0, w.client.width, w.client.height};
    EXPECT_EQ(n.rect, e.control ? w.client_rect(*w.find(e.control)) : whole);
    EXPECT_EQ(n.focusable, e.focusable);
    EXPECT_EQ(n.pressable, e.pressable);
    EXPECT_EQ(n.shortcut, e.shortcut);
    EXPECT_EQ(n.focused, e.control && w.focus == w.find(e.control));
  }
  // The picture box is described by the label beside it in its frame.
  EXPECT_EQ(tree[2].description, "Uma legenda longa de duas linhas");
  EXPECT_TRUE(tree[6].focused);  // the first in tab order has the focus once shown
}

TEST_F(SeamFixture, SendsAfterShowAndOnlyWhatChanged) {
  t.form->host().key_down({forms::Key::tab});
  EXPECT_EQ(sent(), 0u) << "nothing before the window is shown";
  t.app.show();
  ASSERT_EQ(sent(), 1u);
  t.form->host().mouse_move({2, 2}, 0, 0);  // over nothing: nothing changes
  t.form->host().key_down({forms::Key::other});
  EXPECT_EQ(sent(), 1u);

  t.form->host().key_down({forms::Key::tab});  // focus to btnNo
  ASSERT_EQ(sent(), 2u);
  EXPECT_TRUE(last_sent()[7].focused);
  EXPECT_FALSE(last_sent()[6].focused);

  t.form->set_left(*t.form->btnNo, 10);  // a move, told when the event is done
  t.form->host().mouse_move({2, 2}, 0, 0);
  ASSERT_EQ(sent(), 3u);
  EXPECT_EQ(last_sent()[7].rect, t.window().client_rect(*t.form->btnNo));
  EXPECT_EQ(last_sent()[7].rect.x, 10);
}

TEST_F(SeamFixture, FocusAndPressRequestsActOnTheirNodeOnly) {
  t.app.show();
  t.form->host().accessible_focus(id_of(t.form->btnNo));
  EXPECT_EQ(t.window().focus, t.form->btnNo);
  EXPECT_TRUE(last_sent()[7].focused);

  t.form->host().accessible_press(id_of(t.form->btnNo));
  EXPECT_EQ(t.form->no_clicks, 1);
  EXPECT_EQ(t.form->no_moves, 0) << "a press is no pointer motion";
  EXPECT_EQ(t.form->modal_result, forms::mr_no);
  t.form->host().accessible_press(id_of(t.form->btnYes));
  EXPECT_EQ(t.form->yes_clicks, 1);
  EXPECT_EQ(t.form->modal_result, forms::mr_yes);

  // Unknown ids, the window, a hidden control and a control that takes no
  // focus are refused: nothing is clicked, the focus stays.
  const std::size_t before = sent();
  for (int id : {-1, 0, 6, 10, 1000, id_of(t.form->Caption)}) {
    t.form->host().accessible_focus(id);
    t.form->host().accessible_press(id);
  }
  EXPECT_EQ(t.window().focus, t.form->btnNo);
  EXPECT_EQ(t.form->yes_clicks + t.form->no_clicks, 2);
  EXPECT_TRUE(t.object_runs.empty());
  EXPECT_EQ(sent(), before);
}

}  // namespace
