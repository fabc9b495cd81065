// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Handing the accessible description to the page, node by node.
#include "forms/web/web_accessibility.h"

#include <string>

// The page side, in web_accessibility.js.
extern "C" {
void forms_web_mirror_begin();
void forms_web_mirror_node(int id, int parent, const char* role, const char* name, const char* description,
                           const char* shortcut, int x, int y, int width, int height, int flags);
void forms_web_mirror_end();
}

namespace forms::web {

namespace {

enum NodeFlags { kFocusable = 1, kFocused = 2, kPressable = 4 };

int flags_of(const AccessibleNode& n) {
  return (n.focusable ? kFocusable : 0) | (n.focused ? kFocused : 0) | (n.pressable ? kPressable : 0);
}

}  // namespace

void update_mirror(const AccessibleTree& tree) {
  forms_web_mirror_begin();
  for (const AccessibleNode& n : tree) {
    const std::string role(role_name(n.role));
    forms_web_mirror_node(n.id, n.parent, role.c_str(), n.name.c_str(), n.description.c_str(), n.shortcut.c_str(),
                          n.rect.x, n.rect.y, n.rect.width, n.rect.height, flags_of(n));
  }
  forms_web_mirror_end();
}

}  // namespace forms::web
