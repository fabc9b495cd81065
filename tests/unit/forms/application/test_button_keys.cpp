// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The button-form keyboard as a table: each key, with and without modifiers,
// against the two buttons (0: &Sim, default; 1: &Não, cancel); then the
// same keys on the test window's Yes and No buttons.
#include <gtest/gtest.h>

#include "forms/application/bitmap_button.h"
#include "forms/application/button_keys.h"
#include "forms/classic/controls.h"
#include "tests/support/test_window.h"

namespace {

using forms::Key;
using forms::KeyOutcome;

constexpr unsigned kShift = forms::shift_key, kCtrl = forms::ctrl_key, kAlt = forms::alt_key;
const forms::KeyButton kButtons[] = {{'S', true, false}, {'N', false, true}};

struct Row {
  Key key;
  char letter;
  unsigned modifiers;
  int focused;
  KeyOutcome expected;
};

constexpr KeyOutcome kNone{};
constexpr KeyOutcome click(int i) { return {KeyOutcome::click, i}; }
constexpr KeyOutcome focus(int i) { return {KeyOutcome::focus, i}; }

const Row kRows[] = {
    {Key::enter, 0, 0, 0, click(0)},       {Key::enter, 0, 0, 1, click(1)},
    {Key::enter, 0, 0, -1, click(0)},  // no button focused: the default one
    {Key::enter, 0, kShift, 0, kNone},     {Key::enter, 0, kCtrl, 0, kNone},
    {Key::enter, 0, kAlt, 0, kNone},       {Key::space, 0, 0, 0, click(0)},
    {Key::space, 0, 0, 1, click(1)},       {Key::escape, 0, 0, 0, click(1)},
    {Key::escape, 0, 0, 1, click(1)},      {Key::escape, 0, kShift, 0, kNone},
    {Key::escape, 0, kAlt, 0, kNone},      {Key::letter, 'S', 0, 1, click(0)},
    {Key::letter, 'S', kAlt, 1, click(0)}, {Key::letter, 'S', kShift, 0, click(0)},
    {Key::letter, 'N', 0, 0, click(1)},    {Key::letter, 'N', kAlt, 0, click(1)},
    {Key::letter, 's', 0, 1, click(0)},    {Key::letter, 'S', kCtrl, 0, kNone},
    {Key::letter, 'X', 0, 0, kNone},       {Key::tab, 0, 0, 0, focus(1)},
    {Key::tab, 0, 0, 1, focus(0)},  // wraps
    {Key::tab, 0, kShift, 0, focus(1)},    {Key::tab, 0, kShift, 1, focus(0)},
    {Key::tab, 0, kCtrl, 0, kNone},        {Key::tab, 0, kAlt, 0, kNone},
    {Key::right, 0, 0, 0, focus(1)},       {Key::down, 0, 0, 1, focus(0)},
    {Key::left, 0, 0, 0, focus(1)},        {Key::up, 0, 0, 1, focus(0)},
    {Key::right, 0, kAlt, 0, kNone},       {Key::right, 0, kShift, 0, focus(1)},
    {Key::other, 0, 0, 0, kNone},
};

TEST(ButtonKeys, EachRowOfTheTable) {
  for (const Row& r : kRows) {
    const forms::KeyEvent e{r.key, r.letter, r.modifiers};
    EXPECT_EQ(forms::decide_button_key(e, kButtons, r.focused), r.expected)
        << "key " << static_cast<int>(r.key) << " '" << (r.letter ? r.letter : ' ') << "' mods " << r.modifiers
        << " focus " << r.focused;
  }
}

forms::KeyEvent letter(char c, unsigned mods = 0) { return {Key::letter, c, mods}; }

TEST(FormKeys, FocusStartsOnTheFirstInTabOrderAndTabMovesIt) {
  testing_support::TestApplication t;
  ASSERT_TRUE(t.opened.ok()) << t.opened.error();
  t.form->show();
  EXPECT_EQ(t.window().focus, t.form->btnYes);
  t.form->host().key_down({Key::tab, 0, 0});
  EXPECT_EQ(t.window().focus, t.form->btnNo);
  EXPECT_EQ(t.form->btnNo->bounds, testing_support::rect_of(testing_support::test_record("btnNo")));
  EXPECT_EQ(t.form->no_clicks + t.form->yes_clicks, 0) << "moving the focus clicks nothing";
}

TEST(FormKeys, CancelKeysClickNoAndRecordItsResult) {
  testing_support::TestApplication t;
  t.form->show();
  for (const forms::KeyEvent& k : {forms::KeyEvent{Key::escape, 0, 0}, letter('N'), letter('N', kAlt)}) {
    t.form->modal_result = 0;
    t.form->host().key_down(k);
    EXPECT_EQ(t.form->modal_result, forms::mr_no);
  }
  EXPECT_EQ(t.form->no_clicks, 3);
  // Enter and Space click the focused button, which is no longer the default one.
  t.form->host().key_down({Key::right, 0, 0});
  t.form->host().key_down({Key::enter, 0, 0});
  t.form->host().key_down({Key::space, 0, 0});
  EXPECT_EQ(t.form->no_clicks, 5);
  EXPECT_EQ(t.form->yes_clicks, 0);
}

TEST(FormKeys, DefaultKeysClickYesAndRecordItsResult) {
  for (const forms::KeyEvent& k : {letter('S'), letter('S', kAlt), forms::KeyEvent{Key::enter, 0, 0}}) {
    testing_support::TestApplication t;
    t.form->show();
    t.form->host().key_down(k);
    EXPECT_EQ(t.form->yes_clicks, 1);
    EXPECT_EQ(t.form->modal_result, forms::mr_yes);
  }
}

// The test window's picture box made clickable, with a tab index between the buttons'.
void clickable_box(testing_support::TestForm& f) {
  f.PictureBox->tab_index = 1;
  f.PictureBox->on_click = [](forms::Control*, const forms::MouseArgs&) { return forms::Status::success(); };
}

// One focus rule for Tab, presses and assistive technology: a control takes
// the focus only while it and every container above it are shown.
TEST(FormKeys, TabPassesOverHiddenControlsAndThoseInHiddenContainers) {
  using testing_support::TestForm;
  struct Case {
    const char* what;
    void (*change)(TestForm&);
    forms::Control* TestForm::*expected;  // where Tab from btnYes goes
  };
  const Case cases[] = {
      {"all shown", [](TestForm&) {}, &TestForm::btnNo},
      {"btnNo hidden", [](TestForm& f) { f.btnNo->hidden = true; }, &TestForm::Check},
      {"a clickable picture box", clickable_box, &TestForm::PictureBox},
      {"a clickable picture box in a hidden frame",
       [](TestForm& f) {
         clickable_box(f);
         f.Frame->hidden = true;
       },
       &TestForm::btnNo},
  };
  for (const Case& c : cases) {
    testing_support::TestApplication t;
    t.form->show();
    ASSERT_EQ(t.window().focus, t.form->btnYes) << c.what;
    c.change(*t.form);
    t.form->host().key_down({Key::tab, 0, 0});
    EXPECT_EQ(t.window().focus, t.form->*c.expected) << c.what;
  }
}

// A button class made outside the runtime's three gets its glyph and its roles
// as they do; a control of another class is no bitmap button.
TEST(BitmapButton, EveryClassMadeAsOneIsOne) {
  static constexpr forms::ButtonClass ok_class =
      forms::make_button_class(forms::ButtonKind::yes, {true, false, forms::mr_ok});
  forms::Control c;
  c.kind = &ok_class;
  ASSERT_EQ(forms::button_class_of(c), &ok_class);
  EXPECT_EQ(forms::button_class_of(c)->roles.modal_result, forms::mr_ok);
  c.kind = &forms::label_class;
  EXPECT_EQ(forms::button_class_of(c), nullptr);
}

}  // namespace
