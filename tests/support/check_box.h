// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A check box, a kind of control no program has, made only of its class: it
// keeps whether it is checked, a click or Space while it has the focus
// toggles it, it paints a box (with a mark when checked) and its caption,
// and assistive technology reads it as a button named by its caption and
// described as checked or not. The runtime is not told of it.
#pragma once

#include "forms/model/control_class.h"
#include "forms/model/window.h"

namespace testing_support {

extern const forms::ControlClass check_box_class;

// Whether a check box is checked (false for a control that never was).
bool checked(const forms::Control& c);

inline constexpr const char* kChecked = "marcada";
inline constexpr const char* kUnchecked = "desmarcada";

}  // namespace testing_support
