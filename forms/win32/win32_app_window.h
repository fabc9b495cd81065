// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The hidden application window: an unowned, zero-sized top-level window that
// owns the program's taskbar entry, the way a VCL program's application object
// does. It carries the application title and icon; the form is owned by it and
// so gets no taskbar entry of its own. Its window menu offers Restore,
// Minimize and Close only; Minimize hides the form, Restore brings it back.
#pragma once

#include <windows.h>

#include <string>

namespace forms::win32 {

// Creates the window at the screen's centre with size 0 x 0, hidden. `self` is
// passed to `proc` as the creation parameter.
HWND create_application_window(HINSTANCE instance, const wchar_t* class_name, const std::wstring& title, void* self);
// Leaves Restore, Minimize and Close in the window menu.
void trim_application_menu(HWND app);
void minimise_application(HWND app, HWND form);
void restore_application(HWND app, HWND form);

}  // namespace forms::win32
