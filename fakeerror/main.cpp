// zembrilo's entry: the platform starts, the application object initialises,
// creates TForm1 from its stored description as the main window and runs it;
// leaving main destroys the application, the window and its controls.
#include <cstdio>

#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"
#include "forms/platform.h"

int main() {
  std::string error;
  auto platform = forms::make_platform(error);
  if (!platform) {
    std::fprintf(stderr, "zembrilo: %s\n", error.c_str());
    return 1;
  }
  int exit_code = 0;
  {
    forms::Application Application(*platform);
    Application.initialize(fakeerror::zembrilo_resources());
    if (const forms::Status s = Application.create_form(Form1); !s.ok()) {
      std::fprintf(stderr, "zembrilo: %s\n", s.what().c_str());
      return 1;
    }
    exit_code = Application.run();
  }
  Form1 = nullptr;
  return exit_code;
}
