// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Application: the program-wide object a forms program starts from, the
// runtime's Program for programs of forms. It holds the program's stored
// resources (window descriptions by name, button glyphs, program icon) and
// the readers of their media; when the entry opens it, it reads them, creates
// the forms asked for, each from its class and the description stored under
// the class's name in capitals, the first as main window, and it ends the
// message loop on request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/application/form.h"
#include "forms/application/form_description.h"
#include "forms/application/glyph.h"
#include "forms/host/program.h"
#include "forms/image.h"
#include "forms/platform.h"

namespace forms {

struct FormResource {
  std::string_view name;  // the window class's name in capitals ("TFORM1")
  const FormDescription* description;
};

// A button glyph strip as stored (BMP), under the name its errors carry.
struct StoredGlyph {
  ButtonKind kind;
  std::string_view name;
  std::span<const std::uint8_t> bmp;
};

struct ApplicationResources {
  std::span<const FormResource> forms;
  MediaReaders readers;  // the forms' pictures, the glyph strips, the program icon
  std::span<const StoredGlyph> glyphs;
  std::span<const std::uint8_t> icon;  // the program icon, the windows' without one of their own
};

class Application : public Program {
 public:
  explicit Application(ApplicationResources resources);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application() override;

  // Asks for an F (a Form with a static `class_name`) to be made when the
  // application opens; `reference` is set before its description is read.
  // The first form asked for is the main window.
  template <class F>
  void create_form(F*& reference) {
    makers_.push_back({F::class_name, [&reference] {
                         auto form = std::make_unique<F>();
                         reference = form.get();
                         return std::unique_ptr<Form>(std::move(form));
                       }});
  }

  // Takes the title from the program file's name, reads the resources and
  // creates the forms, their native windows hidden.
  Status open(Platform& platform, std::vector<std::string>& media_errors) override;
  // Shows the main window.
  void show() override;
  void close() override;
  // Asks the termination hooks, then ends the message loop with exit code 0.
  void terminate();

  const std::string& title() const { return title_; }
  Form* main_form() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  Platform& platform() { return *platform_; }
  // Consulted by terminate(); one saying no keeps the program running.
  std::vector<std::function<bool()>> termination_hooks;

 private:
  using FormMaker = std::pair<std::string_view, std::function<std::unique_ptr<Form>()>>;
  void read_resources(std::vector<std::string>& media_errors);
  Status adopt(const FormMaker& maker);

  ApplicationResources resources_;
  ButtonGlyphs glyphs_;
  Icon icon_;
  Platform* platform_ = nullptr;
  std::string title_;
  std::vector<FormMaker> makers_;
  std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace forms
