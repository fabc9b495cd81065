// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's stored resources as the application object takes them: the window
// description under TFORM1, the Yes and No glyphs and the program icon, with
// the readers of their media (BMP, ICO).
#pragma once

#include "forms/application/application.h"

namespace fakeerror {

forms::MediaReaders media_readers();
forms::ApplicationResources zembrilo_resources();

}  // namespace fakeerror
