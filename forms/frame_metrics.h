// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The classic window frame's metrics at 96 dots per inch, for whatever lays
// out a frame it does not get from the desktop (centring a window by its
// outer size, the browser backend's own frame).
#pragma once

namespace forms {

inline constexpr int kSizingFrame = 4;  // each side of a sizeable border
inline constexpr int kFixedFrame = 3;   // each side of a fixed single border
inline constexpr int kCaptionHeight = 19;

}  // namespace forms
