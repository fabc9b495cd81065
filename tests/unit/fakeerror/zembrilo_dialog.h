// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A zembrilo dialog built the way the program builds it, on a FakePlatform:
// the application object with the program's resources and TForm1 created
// from its stored description, opened but not run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"
#include "tests/support/fake_platform.h"

namespace testing_support {

struct ZembriloDialog {
  FakePlatform platform;
  std::vector<std::string> media_errors;
  forms::Application app{fakeerror::zembrilo_resources()};
  TForm1* form = nullptr;
  forms::Status created;

  explicit ZembriloDialog(int dpi = 96, std::function<int(const forms::Font&)> line_height = {}) {
    platform.dpi = dpi;
    platform.line_height_for = std::move(line_height);
    app.create_form(form);
    created = app.open(platform, media_errors);
  }
  forms::Window& window() { return form->window(); }
  forms::Point centre_of(const forms::Control& c) {
    const forms::Rect r = window().client_rect(c);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

}  // namespace testing_support
