// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Mapping Win32 mouse and keyboard messages to the seam's events: held mouse
// buttons and modifier keys, mouse positions, and virtual keys.
#pragma once

#include <windows.h>

#include "forms/platform.h"

namespace forms::win32 {

unsigned modifiers_now();                  // Shift, Ctrl, Alt as they are held now
unsigned buttons_of(WPARAM mouse_wparam);  // MK_* flags of a mouse message
Point point_of(LPARAM mouse_lparam);       // signed client coordinates
KeyEvent key_of(WPARAM virtual_key);

}  // namespace forms::win32
