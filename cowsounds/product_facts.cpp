// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's facts for the tests outside C++ (tests/support/product_facts.cpp):
// its window, and its About box's title and text.
#include "product_facts.h"

#include <string>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"

std::string product_facts::quorvana() {
  const std::string about = ", \"about\": {\"title\": " + json_string(cowsounds::kAboutTitle) +
                            ", \"text\": " + json_string(cowsounds::about_text()) + "}";
  return window(cowsounds::form1_description(), about);
}
