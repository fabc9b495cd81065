// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's facts for the tests outside C++ (tests/support/product_facts.cpp):
// its window, its About box's title and text, and the box a photograph's
// sound that cannot be played ends it with (titled with the window's caption).
#include "product_facts.h"

#include <string>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"

namespace {

// Why a sound could not be played is the runtime's own reason, which may be
// any text in ASCII: the failure box is given every printable character.
std::string any_reason() {
  std::string text;
  for (char c = ' '; c <= '~'; ++c) text += c;
  return text;
}

}  // namespace

std::string product_facts::quorvana() {
  const auto& d = cowsounds::form1_description();
  const std::string about = ", \"about\": {\"title\": " + json_string(cowsounds::kAboutTitle) +
                            ", \"text\": " + json_string(cowsounds::about_text()) + "}";
  const std::string failure =
      ", \"failure\": {\"title\": " + json_string(d.window.caption) +
      ", \"text\": " + json_string(forms::unhandled_failure_text(cowsounds::sound_failure_text("OLE1", any_reason()))) +
      "}";
  return window(d, about + failure);
}
