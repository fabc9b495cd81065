// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Making the accessible description from the built window.
#include "forms/model/accessible_description.h"

namespace forms {

namespace {

bool described(const Control& c) { return c.kind->describe != nullptr && shown(c); }

int node_id_of(const Window& window, const Control* c) {
  if (c == nullptr) return 0;
  for (std::size_t i = 0; i < window.controls.size(); ++i)
    if (window.controls[i].get() == c) return static_cast<int>(i) + 1;
  return 0;
}

AccessibleNode window_node(const Window& window) {
  AccessibleNode node;
  node.role = window.settings.role;
  node.name = window.title;
  node.rect = {0, 0, window.client.width, window.client.height};
  return node;
}

AccessibleNode control_node(const Window& window, const Control& c, int id) {
  AccessibleNode node;
  node.id = id;
  node.parent = node_id_of(window, c.parent);
  node.rect = window.client_rect(c);
  node.focusable = focusable(c);
  node.focused = window.focus == &c;
  node.pressable = static_cast<bool>(c.on_click) || c.kind->pushes;
  c.kind->describe(window, c, node);
  return node;
}

// Describes the window by its texts one after the other, as one passage (a
// blank between two where the first ends in none, none at the end), and
// names the texts it is made of.
void describe_by_texts(AccessibleTree& tree) {
  AccessibleNode& window = tree.front();
  std::string all;
  for (const AccessibleNode& n : tree) {
    if (n.role != AccessibleRole::text || n.name.empty()) continue;
    if (!all.empty() && all.back() != ' ') all += ' ';
    all += n.name;
    window.described_by.push_back(n.id);
  }
  while (!all.empty() && all.back() == ' ') all.pop_back();
  window.description = all;
}

}  // namespace

AccessibleTree describe_window(const Window& window) {
  AccessibleTree tree;
  tree.reserve(window.controls.size() + 1);
  tree.push_back(window_node(window));
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    const Control& c = *window.controls[i];
    if (described(c)) tree.push_back(control_node(window, c, static_cast<int>(i) + 1));
  }
  if (tree.front().role == AccessibleRole::alert) describe_by_texts(tree);
  return tree;
}

Control* control_of_node(const Window& window, int id) {
  if (id < 1 || static_cast<std::size_t>(id) > window.controls.size()) return nullptr;
  Control* c = window.controls[static_cast<std::size_t>(id) - 1].get();
  return described(*c) ? c : nullptr;
}

}  // namespace forms
