// zembrilo's entry: the platform starts, the application object initialises,
// creates TForm1 from its stored description as the main window and runs it;
// leaving main destroys the application, the window and its controls.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"
#include "forms/platform.h"

namespace {

// Media that could not be read: the program runs without them and says so.
void report_media_errors(const std::vector<std::string>& errors) {
  for (const std::string& e : errors) std::fprintf(stderr, "zembrilo: %s\n", e.c_str());
}

}  // namespace

int main() {
  auto started = forms::make_platform();
  if (!started) {
    std::fprintf(stderr, "zembrilo: %s\n", started.error().c_str());
    return 1;
  }
  const std::unique_ptr<forms::Platform> platform = std::move(started).value();
  int exit_code = 0;
  {
    forms::Application Application(*platform);
    forms::ApplicationResources resources = fakeerror::zembrilo_resources();
    report_media_errors(resources.media_errors);
    Application.initialize(std::move(resources));
    if (const forms::Status s = Application.create_form(Form1); !s.ok()) {
      std::fprintf(stderr, "zembrilo: %s\n", s.error().c_str());
      return 1;
    }
    report_media_errors(Form1->window().media_errors);
    exit_code = Application.run();
  }
  Form1 = nullptr;
  return exit_code;
}
