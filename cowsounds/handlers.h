// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form1's five event handlers, bound by name: Form_MouseMove,
// Label5_MouseMove, Label5_Click, Picture1_Click and Picture2_Click.
#pragma once

#include <string>
#include <string_view>

#include "forms/host/form_host.h"
#include "forms/model/window.h"

namespace cowsounds {

forms::HandlerTable form1_handlers(forms::FormHost& host);

// The About message, built anew for each click: nine lines joined by CR.
std::string about_text();

// What a click on a photograph says when its sound cannot be played: the
// container's name and the reason (the runtime shows it in its failure box).
std::string sound_failure_text(std::string_view container, std::string_view reason);

inline constexpr int kAboutStyle = forms::mb_icon_information | forms::mb_ok;  // 64
inline constexpr const char* kAboutTitle = "Sobre...";

}  // namespace cowsounds
