// The button-form keyboard as a table: each key, with and without modifiers,
// against the two buttons (0: &Sim, default; 1: &Não, cancel).
#include <gtest/gtest.h>

#include "forms/application/button_keys.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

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

TEST(DialogKeys, FocusStartsOnSimAndWearsTheDefaultFrame) {
  testing_support::ZembriloDialog d;
  d.form->show();
  EXPECT_EQ(d.window().focus, d.form->btnSim);
  d.form->key_down({Key::tab, 0, 0});
  EXPECT_EQ(d.window().focus, d.form->btnNao);
  EXPECT_EQ(d.form->btnNao->bounds, (forms::Rect{284, 129, 75, 40})) << "keyboard focus does not make it jump";
  EXPECT_EQ(d.platform.beeps, 0);
}

TEST(DialogKeys, NoKeysRecordTheResultAndLeaveTheDialogOpen) {
  testing_support::ZembriloDialog d;
  d.form->show();
  for (const forms::KeyEvent& k : {forms::KeyEvent{Key::escape, 0, 0}, letter('N'), letter('N', kAlt)}) {
    d.form->modal_result = 0;
    d.form->key_down(k);
    EXPECT_EQ(d.form->modal_result, 7);
  }
  d.form->key_down({Key::right, 0, 0});
  d.form->key_down({Key::enter, 0, 0});
  d.form->key_down({Key::space, 0, 0});
  EXPECT_EQ(d.platform.quits, 0);
  EXPECT_EQ(d.platform.beeps, 0);
}

TEST(DialogKeys, SimEndsTheProgramWithZero) {
  for (const forms::KeyEvent& k : {letter('S'), letter('S', kAlt), forms::KeyEvent{Key::enter, 0, 0}}) {
    testing_support::ZembriloDialog d;
    d.form->show();
    d.form->key_down(k);
    EXPECT_EQ(d.platform.quits, 1);
    EXPECT_EQ(d.platform.exit_code, 0);
    EXPECT_EQ(d.form->modal_result, 6);
  }
}

}  // namespace
