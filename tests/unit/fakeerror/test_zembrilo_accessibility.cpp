// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The dialog as assistive technology reads it, and presses through the seam:
// "Não" never jumps for a press, only for a real pointer; "Sim" ends with 0.
#include <gtest/gtest.h>

#include "forms/model/accessible_description.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

namespace {

using forms::AccessibleRole;
using testing_support::ZembriloDialog;

// Opens and shows the dialog before each test. The checks sit in SetUp because ASSERT needs a
// function returning void, and a failure there keeps the test body from running. Showing sends
// exactly one description, so tests count later updates from one.
struct Shown : ::testing::Test {
  ZembriloDialog d;
  void SetUp() override {
    ASSERT_TRUE(d.created.ok()) << d.created.error();
    d.app.show();
    ASSERT_EQ(d.platform.accessibility_updates.size(), 1u);
  }
  // The latest description sent. This refers to the last element, so copy whatever must outlive an
  // event that can append another.
  const forms::AccessibleTree& tree() const { return d.platform.accessibility_updates.back(); }
  const forms::AccessibleNode& node(int id) const {
    for (const auto& n : tree())
      if (n.id == id) return n;
    // ADD_FAILURE does not leave the function, so something must be returned; being static, this
    // node stays valid behind the reference.
    static const forms::AccessibleNode none{.id = -1};
    ADD_FAILURE() << "no node " << id;
    return none;
  }
};

TEST_F(Shown, TextsAPictureAndTwoButtonsWithTheirShortcuts) {
  // Ids follow creation order from 1, with 0 for the window. Accented letters are written as their
  // two UTF-8 bytes. A hex escape swallows any hex digits after it, so a text with a letter from a
  // to f right behind one would have to be split into two literals.
  struct Row {
    int id;
    AccessibleRole role;
    std::string name, shortcut;
    bool focusable, focused;
  };
  // clang-format off
  const Row expected[] = {
    {0, AccessibleRole::alert,   "Erro do sistema", "", false, false},
    {1, AccessibleRole::text,    "Um erro ocorreu em seu sistema. A prov\xC3\xA1vel causa \xC3\xA9 que ", "", false, false},
    {2, AccessibleRole::text,    "voc\xC3\xAA possui um p\xC3\xAAnis pequeno. Voc\xC3\xAA possui um ", "", false, false},
    {3, AccessibleRole::text,    "p\xC3\xAAnis", "", false, false},
    {4, AccessibleRole::graphic, "", "", false, false},
    {5, AccessibleRole::text,    "pequeno ?", "", false, false},
    {6, AccessibleRole::button,  "Sim", "Alt+S", true, true},
    {7, AccessibleRole::button,  "N\xC3\xA3o", "Alt+N", true, false},
  };
  // clang-format on
  ASSERT_EQ(tree().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Row& e = expected[i];
    const forms::AccessibleNode& n = tree()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(n.id, e.id);
    // -1 marks the root; the other seven nodes are its direct children.
    EXPECT_EQ(n.parent, e.id == 0 ? -1 : 0);
    EXPECT_EQ(n.role, e.role);
    EXPECT_EQ(n.name, e.name);
    EXPECT_EQ(n.shortcut, e.shortcut);
    EXPECT_EQ(n.focusable, e.focusable);
    EXPECT_EQ(n.pressable, e.role == AccessibleRole::button);
    EXPECT_EQ(n.focused, e.focused);
  }
  EXPECT_EQ(node(7).rect, d.window().client_rect(*d.form->btnNao));
}

// The alert is read as its question whole, in creation order: by position
// "pênis" (4 px lower) would come after "pequeno ?".
TEST_F(Shown, TheAlertIsDescribedByItsTextsInCreationOrder) {
  // Texts 1 and 2 end in a space and text 3 does not, yet the result has single spaces throughout:
  // one is added between 3 and 5, and none is doubled. The picture, id 4, contributes nothing.
  EXPECT_EQ(node(0).description,
            "Um erro ocorreu em seu sistema. A prov\xC3\xA1vel causa \xC3\xA9 que voc\xC3\xAA possui um p\xC3\xAAnis "
            "pequeno. Voc\xC3\xAA possui um p\xC3\xAAnis pequeno ?");
  EXPECT_EQ(node(0).described_by, (std::vector<int>{1, 2, 3, 5}));
  for (int id = 1; id <= 7; ++id) EXPECT_TRUE(node(id).described_by.empty()) << id;
}

TEST_F(Shown, APointerOverNaoSendsItsNewRectangle) {
  const forms::Rect before = node(7).rect;
  d.form->host().mouse_move(d.centre_of(*d.form->btnNao), 0, 0);
  ASSERT_EQ(d.platform.beeps, 1);
  // The jump changes left and top separately but is told once, after the event: one update from
  // showing and one from the move.
  ASSERT_EQ(d.platform.accessibility_updates.size(), 2u);
  EXPECT_NE(node(7).rect, before);
  EXPECT_EQ(node(7).rect, d.window().client_rect(*d.form->btnNao));
}

// Requests by id are no pointer motion, so the handler that draws a new place does not run. The
// update that reports the focus still carries the old rectangle.
TEST_F(Shown, PressingNaoThroughTheSeamMovesNothingAndBeepsNot) {
  const forms::Rect before = d.window().client_rect(*d.form->btnNao);
  d.form->host().accessible_focus(7);
  d.form->host().accessible_press(7);
  EXPECT_EQ(d.window().client_rect(*d.form->btnNao), before);
  EXPECT_EQ(d.platform.beeps, 0);
  EXPECT_EQ(d.platform.quits, 0);
  EXPECT_TRUE(node(7).focused);
  EXPECT_EQ(node(7).rect, before);
}

TEST_F(Shown, PressingSimThroughTheSeamEndsWithZero) {
  d.form->host().accessible_press(6);
  EXPECT_EQ(d.platform.quits, 1);
  EXPECT_EQ(d.platform.exit_code, 0);
}

}  // namespace
