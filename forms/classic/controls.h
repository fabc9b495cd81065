// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The classic controls: group-box frames, sunken picture boxes, labels and
// window-less pictures.
#pragma once

#include "forms/model/control_class.h"

namespace forms {

extern const ControlClass frame_class;        // holds controls under a titled etched line
extern const ControlClass picture_box_class;  // a picture in a sunken border
extern const ControlClass label_class;        // text, one line fitted or word-wrapped; window-less
extern const ControlClass picture_class;      // a bare picture; window-less

}  // namespace forms
