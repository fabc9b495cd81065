// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The stored window description of TForm1, kept under the class's name.
#pragma once

#include "forms/application/form_description.h"

namespace fakeerror {

inline constexpr std::string_view kTForm1Resource = "TFORM1";

const forms::FormDescription& tform1_description();

}  // namespace fakeerror
