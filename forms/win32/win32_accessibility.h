// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The window's accessible description through MSAA: an IAccessible answered
// on WM_GETOBJECT for the client area, one simple child per node, and
// NotifyWinEvent when the focus or a node's place changes. A reader's
// default action or focus request is posted back to the window and reaches
// the runtime from the message loop, never inside the reader's call.
#pragma once

#include <windows.h>

#include "forms/accessibility.h"
#include "forms/platform.h"

namespace forms::win32 {

class WindowAccessible;

class Accessibility {
 public:
  static constexpr UINT request_message = WM_APP + 0x22;  // wParam: focus or press; lParam: node id

  explicit Accessibility(HWND window);
  ~Accessibility();
  Accessibility(const Accessibility&) = delete;
  Accessibility& operator=(const Accessibility&) = delete;

  void update(const AccessibleTree& tree);
  // The window took the keyboard: the focused node's focus event again (the
  // system itself tells readers of the window coming to the foreground).
  void tell_focus();
  // WM_GETOBJECT: the client area's object, or 0 for anything else.
  LRESULT get_object(WPARAM w, LPARAM l);
  // request_message: hands it to the window.
  static void handle_request(WPARAM w, LPARAM l, WindowEvents& events);

 private:
  HWND window_;
  WindowAccessible* object_ = nullptr;  // one reference held here, more by readers
};

}  // namespace forms::win32
