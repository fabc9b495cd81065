// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// TForm1's members and handlers, reachable by name for its window description.
#include "fakeerror/main_unit.h"

#include "fakeerror/evasive_move.h"
#include "forms/application/application.h"
#include "forms/application/random.h"

// Ties the names used in the window description to this class's control pointers and handlers. The
// member table gives out the addresses of the pointers, so that they can be set by name. The
// handler table wraps both methods in lambdas that hold this, so they must not be called once the
// form is gone.
TForm1* Form1 = nullptr;

forms::FormMembers TForm1::members() {
  return {{"btnSim", &btnSim}, {"btnNao", &btnNao}, {"Label1", &Label1}, {"Label2", &Label2},
          {"Label3", &Label3}, {"Image1", &Image1}, {"Label4", &Label4}};
}

forms::HandlerTable TForm1::methods() {
  forms::HandlerTable table;
  table["btnSimClick"] = [this](forms::Control* sender, const forms::MouseArgs&) {
    btnSimClick(sender);
    return forms::Status::success();
  };
  table["btnNaoMouseMove"] = [this](forms::Control* sender, const forms::MouseArgs& a) {
    btnNaoMouseMove(sender, a.shift, a.x, a.y);
    return forms::Status::success();
  };
  return table;
}

void TForm1::btnSimClick(forms::Control* /*Sender*/) { application().terminate(); }

void TForm1::btnNaoMouseMove(forms::Control* /*Sender*/, unsigned /*Shift*/, int /*X*/, int /*Y*/) {
  forms::randomize(fakeerror::milliseconds_since_midnight(platform().utc_time_of_day()));
  // Left must be drawn before top: both come from one freshly seeded sequence, so swapping the
  // calls would change where the button lands.
  set_left(*btnNao, fakeerror::draw_left(forms::random_source()));
  set_top(*btnNao, fakeerror::draw_top(forms::random_source()));
  platform().beep();
}
