// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The key rules of button forms.
#include "forms/application/button_keys.h"

#include <cctype>

namespace forms {

namespace {

// Turns one key event into an outcome for a row of buttons, without touching a form. The key and
// its modifiers select a rule from a table, and the rule's effect is then worked out against the
// buttons as an index into them. Searches report -1 when nothing fits, which click turns into an
// empty outcome, so a key without a target does nothing.
enum class Effect { press_focused, press_cancel, press_accelerator, focus_next, focus_previous };

struct KeyRule {
  Key key;
  unsigned required;   // modifiers that must be held
  unsigned forbidden;  // modifiers that must not be held
  Effect effect;
};

// First matching rule wins.
constexpr KeyRule kRules[] = {
    {Key::enter, 0, shift_key | ctrl_key | alt_key, Effect::press_focused},
    {Key::space, 0, 0, Effect::press_focused},
    {Key::escape, 0, shift_key | ctrl_key | alt_key, Effect::press_cancel},
    {Key::letter, 0, ctrl_key, Effect::press_accelerator},
    {Key::tab, shift_key, ctrl_key | alt_key, Effect::focus_previous},
    {Key::tab, 0, ctrl_key | alt_key, Effect::focus_next},
    {Key::right, 0, alt_key, Effect::focus_next},
    {Key::down, 0, alt_key, Effect::focus_next},
    {Key::left, 0, alt_key, Effect::focus_previous},
    {Key::up, 0, alt_key, Effect::focus_previous},
};

// The plain Tab rule does not forbid Shift, so it would also match Shift+Tab; the rule requiring
// Shift has to stand before it in the table.
const KeyRule* rule_for(const KeyEvent& key) {
  for (const KeyRule& r : kRules)
    if (r.key == key.key && (key.modifiers & r.required) == r.required && (key.modifiers & r.forbidden) == 0) return &r;
  return nullptr;
}

int find_button(std::span<const KeyButton> buttons, bool KeyButton::*role) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].*role) return static_cast<int>(i);
  return -1;
}

// A button without an accelerator stores 0, so a letter of 0 must be kept from matching it. The
// cast to unsigned char is needed because toupper is undefined for negative values.
int find_accelerator(std::span<const KeyButton> buttons, char letter) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (wanted != 0 && buttons[i].accelerator == wanted) return static_cast<int>(i);
  return -1;
}

KeyOutcome click(int i) { return i < 0 ? KeyOutcome{} : KeyOutcome{KeyOutcome::click, i}; }

}  // namespace

KeyOutcome decide_button_key(const KeyEvent& key, std::span<const KeyButton> buttons, int focused) {
  const KeyRule* rule = rule_for(key);
  const int n = static_cast<int>(buttons.size());
  // Leaving on an empty list also protects the remainders by n below from dividing by zero.
  if (rule == nullptr || n == 0) return {};
  // An index past the end counts as no focus.
  if (focused >= n) focused = -1;
  switch (rule->effect) {
    case Effect::press_focused:
      if (focused >= 0) return click(focused);
      // Without a focused button Enter falls back to the default one, while Space does nothing.
      return key.key == Key::enter ? click(find_button(buttons, &KeyButton::is_default)) : KeyOutcome{};
    case Effect::press_cancel:
      return click(find_button(buttons, &KeyButton::is_cancel));
    case Effect::press_accelerator:
      return click(find_accelerator(buttons, key.letter));
    case Effect::focus_next:
      return {KeyOutcome::focus, focused < 0 ? 0 : (focused + 1) % n};
    case Effect::focus_previous:
      // Adding n keeps the dividend from going negative: with three buttons, going back from 0
      // gives (0 + 3 - 1) % 3 = 2.
      return {KeyOutcome::focus, focused < 0 ? n - 1 : (focused + n - 1) % n};
  }
  return {};
}

}  // namespace forms
