// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Unit main: TForm1, the error dialog's window class, with its seven controls
// and its two handlers, and the one instance Form1.
#pragma once

#include <string_view>

#include "forms/application/form.h"

class TForm1 : public forms::Form {
 public:
  static constexpr std::string_view class_name = "TForm1";

  forms::Control* btnSim = nullptr;
  forms::Control* btnNao = nullptr;
  forms::Control* Label1 = nullptr;
  forms::Control* Label2 = nullptr;
  forms::Control* Label3 = nullptr;
  forms::Control* Image1 = nullptr;
  forms::Control* Label4 = nullptr;

  // Yes: ends the program.
  void btnSimClick(forms::Control* Sender);
  // Pointer motion over No: jump to a place drawn from the time of day, then beep.
  void btnNaoMouseMove(forms::Control* Sender, unsigned Shift, int X, int Y);

 protected:
  forms::FormMembers members() override;
  forms::HandlerTable methods() override;
};

extern TForm1* Form1;
