// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The application window's creation and its minimise / restore behaviour.
#include "forms/win32/win32_app_window.h"

namespace forms::win32 {

// Creates the application window and moves it and its form together between the minimised and the
// restored state. The style leaves out WS_VISIBLE, so the window starts hidden. The form may be
// null in both directions, and then only the application window changes.
HWND create_application_window(HINSTANCE instance, const wchar_t* class_name, const std::wstring& title, void* self) {
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  return CreateWindowExW(0, class_name, title.c_str(), kStyle, x, y, 0, 0, nullptr, nullptr, instance, self);
}

void trim_application_menu(HWND app) {
  // FALSE asks for this window's own copy of the menu, so the deletions do not touch other
  // windows.
  HMENU menu = GetSystemMenu(app, FALSE);
  if (menu == nullptr) return;
  DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
  DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

void minimise_application(HWND app, HWND form) {
  if (form != nullptr) ShowWindow(form, SW_HIDE);
  ShowWindow(app, SW_MINIMIZE);
}

void restore_application(HWND app, HWND form) {
  // The application window comes back first, so that the form is shown and brought to the front
  // last.
  ShowWindow(app, SW_RESTORE);
  if (form == nullptr) return;
  ShowWindow(form, SW_SHOW);
  SetForegroundWindow(form);
}

}  // namespace forms::win32
