// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The Win32 backend's message box: the system's own, owned by the form while
// it is shown (by the application window before that), so it is modal for it.
#include "forms/win32/win32_platform.h"
#include "forms/win32/win32_strings.h"

namespace forms::win32 {

void Win32Platform::message_box(std::string_view text, std::string_view title, int style,
                                std::function<void()> closed) {
  HWND owner = window_ != nullptr && IsWindowVisible(window_) ? window_ : app_window_;
  MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(), static_cast<UINT>(style));
  if (closed) closed();
}

}  // namespace forms::win32
