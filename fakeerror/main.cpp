// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's entry: the application object with the program's resources,
// TForm1 created from its stored description as the main window, run until
// it ends; the run drops the window and its controls before the platform.
#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"

int main() {
  forms::Application Application(fakeerror::zembrilo_resources());
  Application.create_form(Form1);
  const int exit_code = forms::run_program("zembrilo", Application);
  Form1 = nullptr;  // the form went with the run
  return exit_code;
}
