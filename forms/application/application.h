// Application: the program-wide object a forms program starts from. It is
// initialised with the program's stored resources (window descriptions by
// name, button glyphs, program icon), creates forms from their class and the
// description stored under the class's name in capitals, runs the message
// loop with the first form as main window, and terminates on request.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application/form.h"
#include "forms/application/form_description.h"
#include "forms/application/glyph.h"
#include "forms/image.h"
#include "forms/platform.h"

namespace forms {

struct FormResource {
  std::string_view name;  // the window class's name in capitals ("TFORM1")
  const FormDescription* description;
};

struct ApplicationResources {
  std::span<const FormResource> forms;
  ButtonGlyphs glyphs;
  Icon icon;  // the program icon: the application's, and every window's without one of its own
  // Stored resources that could not be read, as "<resource>: <reason>"; the
  // program reports them at start-up, with its windows' media_errors.
  std::vector<std::string> media_errors;
};

class Application {
 public:
  explicit Application(Platform& platform);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Takes the resources and the title from the program file's name.
  void initialize(ApplicationResources resources);

  // Constructs an F (a Form with a static `class_name`), reads its stored
  // description and opens its native window, hidden. The first form made is
  // the main window. `reference` is set before the description is read.
  template <class F>
  Status create_form(F*& reference) {
    auto form = std::make_unique<F>();
    reference = form.get();
    return adopt(std::move(form), F::class_name);
  }

  // Shows the main window and runs the message loop until terminated;
  // returns the exit code.
  int run();
  // Asks the termination hooks, then ends the message loop with exit code 0.
  void terminate();

  const std::string& title() const { return title_; }
  Form* main_form() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  Platform& platform() { return platform_; }
  // Consulted by terminate(); one saying no keeps the program running.
  std::vector<std::function<bool()>> termination_hooks;

 private:
  Status adopt(std::unique_ptr<Form> form, std::string_view class_name);

  Platform& platform_;
  ApplicationResources resources_;
  std::string title_;
  std::vector<std::unique_ptr<Form>> forms_;
};

// The application of the running program (set while one exists).
Application& application();

}  // namespace forms
