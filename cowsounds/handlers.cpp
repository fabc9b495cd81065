// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What Form1 does at run time: the About link's border and message, and the
// two photographs' sounds. Each handler finds its control, acts, checks the
// status and lets a failure leave it (the runtime reports it and ends).
#include "cowsounds/handlers.h"

#ifndef QUORVANA_CONTACT_EMAIL
#define QUORVANA_CONTACT_EMAIL "quorvana@example.org"
#endif

namespace cowsounds {

namespace {

using forms::Control;
using forms::FormHost;
using forms::MouseArgs;
using forms::Status;

Control* find_control(FormHost& host, std::string_view name) { return host.window().find(name); }

Status set_link_border(FormHost& host, forms::BorderStyle style) {
  Control* label5 = find_control(host, "Label5");
  if (label5 == nullptr) return forms::fail("Label5 not found");
  return forms::set_label_border(host, *label5, style);
}

// Plays the container's sound once it is in (its data may come after the
// first frame: a click before then plays it once they arrive).
Status play(FormHost& host, std::string_view container) {
  Control* ole = find_control(host, container);
  if (ole == nullptr) return forms::fail(std::string(container) + " not found");
  return host.when_arrived(*ole, [&host, ole]() -> Status {
    const Status s = forms::run_default_action(host, *ole);
    if (s.ok()) return s;
    return forms::fail(sound_failure_text(ole->name, s.error()));
  });
}

}  // namespace

std::string sound_failure_text(std::string_view container, std::string_view reason) {
  return "N\xC3\xA3o foi poss\xC3\xADvel tocar o som de " + std::string(container) + ".\r(" + std::string(reason) + ")";
}

std::string about_text() {
  const std::string cr(1, '\r');
  return "Quorvana" + cr + cr + "Desenvolvido por:" + cr + "Tessarino" + cr + "Orlendo" + cr + cr +
         "Mais Informa\xC3\xA7\xC3\xB5"
         "es:" +
         cr + cr + "E-mail: " + QUORVANA_CONTACT_EMAIL;
}

forms::HandlerTable form1_handlers(FormHost& host) {
  return {
      {"Form_MouseMove",
       [&host](Control*, const MouseArgs&) { return set_link_border(host, forms::BorderStyle::none); }},
      {"Label5_MouseMove",
       [&host](Control*, const MouseArgs&) { return set_link_border(host, forms::BorderStyle::fixed_single); }},
      {"Label5_Click",
       [&host](Control*, const MouseArgs&) {
         host.platform().message_box(about_text(), kAboutTitle, kAboutStyle);
         return Status::success();
       }},
      {"Picture1_Click", [&host](Control*, const MouseArgs&) { return play(host, "OLE1"); }},
      {"Picture2_Click", [&host](Control*, const MouseArgs&) { return play(host, "OLE2"); }},
  };
}

}  // namespace cowsounds
