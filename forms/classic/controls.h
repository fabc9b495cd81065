// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The classic controls: group-box frames, sunken picture boxes, labels and
// window-less pictures.
#pragma once

#include "forms/model/control_class.h"
#include "forms/model/description.h"
#include "forms/status.h"

namespace forms {

extern const ControlClass frame_class;        // holds controls under a titled etched line
extern const ControlClass picture_box_class;  // a picture in a sunken border
extern const ControlClass label_class;        // text, one line fitted or word-wrapped; window-less
extern const ControlClass picture_class;      // a bare picture; window-less

// What a label keeps of its own: sized to its caption on one line (else its
// caption is word-wrapped in its box), and its border.
struct LabelState {
  bool fit_to_text = false;
  BorderStyle border = BorderStyle::none;
};

// A label's own state; null for a control of another class.
LabelState* label_state(Control& c);
const LabelState* label_state(const Control& c);

// Sets a label's border style (the caller repaints it); fails for a control of another class.
Status set_label_border(Control& label, BorderStyle style);

}  // namespace forms
