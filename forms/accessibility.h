// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What assistive technology (screen readers) is told about a window: a flat
// list of nodes, the window first, each control after its container, and the
// two requests it may send back. The runtime makes the list; a backend hands
// it to the system's accessibility interface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/geometry.h"

namespace forms {

// A window is announced by its role: a main window, a dialog, or an alert (a
// dialog that asks or warns, read whole when it opens).
enum class AccessibleRole { window, dialog, alert, grouping, text, link, button, graphic };

// The role's name as the accessibility interfaces spell it in ARIA.
constexpr std::string_view role_name(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::window:
      return "window";
    case AccessibleRole::dialog:
      return "dialog";
    case AccessibleRole::alert:
      return "alertdialog";
    case AccessibleRole::grouping:
      return "group";
    case AccessibleRole::text:
      return "text";
    case AccessibleRole::link:
      return "link";
    case AccessibleRole::button:
      return "button";
    case AccessibleRole::graphic:
      return "img";
  }
  return "text";
}

struct AccessibleNode {
  int id = 0;       // the window is 0; a control keeps its id for the window's life
  int parent = -1;  // -1: none (the window)
  AccessibleRole role = AccessibleRole::text;
  std::string name;
  std::string description;
  Rect rect;  // client pixels
  bool focusable = false;
  bool focused = false;
  bool pressable = false;
  std::string shortcut;  // "Alt+S"; empty: none
  // The nodes whose texts make up the description, in reading order (an
  // alert's texts); each of them describes this node.
  std::vector<int> described_by;

  bool operator==(const AccessibleNode&) const = default;
};

using AccessibleTree = std::vector<AccessibleNode>;

}  // namespace forms
