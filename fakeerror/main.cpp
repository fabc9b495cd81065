// zembrilo's entry: the application object with the program's resources,
// TForm1 created from its stored description as the main window, run until
// it ends; leaving main destroys the application, the window and its controls.
#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"

int main() {
  forms::Application Application(fakeerror::zembrilo_resources());
  Application.create_form(Form1);
  return forms::run_program("zembrilo", Application);
}
