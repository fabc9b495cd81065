// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What the system's frame takes of a sizeable window with a caption and the
// window menu's boxes (zembrilo's kind of window), at the system's dots per
// inch: prints "left top right bottom", the frame's share on each side. The
// Wine tests take a window's client size from its outer size with it, since
// each Wine draws its frame with its own metrics.
#include <windows.h>

#include <cstdio>

int main() {
  const DWORD style =
      WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  RECT r{0, 0, 0, 0};
  if (!AdjustWindowRectEx(&r, style, FALSE, 0)) return 1;
  std::printf("%ld %ld %ld %ld\n", -r.left, -r.top, r.right, r.bottom);
  return 0;
}
