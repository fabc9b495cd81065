// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's entry: Form1 from its description, its media read by quorvana's
// readers, its five handlers bound by name, run until it is closed.
#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "cowsounds/sound_rec.h"
#include "forms/host/program.h"

int main() {
  forms::WindowProgram form1(cowsounds::form1_description(), cowsounds::media_readers(), cowsounds::form1_handlers);
  return forms::run_program("quorvana", form1);
}
