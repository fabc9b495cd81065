// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form1: quorvana's window description, and the names the handlers use.
#pragma once

#include "forms/model/description.h"

namespace cowsounds {

// The description of Form1, lengths in twips (15 to the pixel).
const forms::WindowDescription& form1_description();

}  // namespace cowsounds
