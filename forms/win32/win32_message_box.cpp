// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The Win32 backend's message box: the system's own, owned by the form while
// it is shown (by the application window before that), so it is modal for it.
#include <string>

#include "forms/win32/win32_platform.h"
#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

// Windows' line break for each carriage return standing alone: the box shows
// either as a break, but its text reaches readers as written.
std::string with_windows_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) out += '\n';
  }
  return out;
}

}  // namespace

void Win32Platform::message_box(std::string_view text, std::string_view title, int style,
                                std::function<void()> closed) {
  HWND owner = window_ != nullptr && IsWindowVisible(window_) ? window_ : app_window_;
  MessageBoxW(owner, widen(with_windows_line_breaks(text)).c_str(), widen(title).c_str(), static_cast<UINT>(style));
  if (closed) closed();
}

}  // namespace forms::win32
