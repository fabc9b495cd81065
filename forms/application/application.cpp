// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The application object: resources, form creation, showing, termination.
#include "forms/application/application.h"

#include <cctype>

#include "forms/application/app_title.h"

namespace forms {

namespace {

// Takes an application from stored resources to open forms and back. open records the platform,
// derives the title and reads glyphs and icon before it passes the registered makers to adopt,
// which needs all of these. Media read here that fails is noted as text and does not stop the
// start, while a form that fails does.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

Application::Application(ApplicationResources resources) : resources_(std::move(resources)) {}

Application::~Application() { close(); }

void Application::read_resources(std::vector<std::string>& media_errors) {
  for (const StoredGlyph& g : resources_.glyphs) {
    auto glyph = read_glyph(g.bmp, resources_.readers.picture);
    if (glyph)
      glyphs_[g.kind] = std::move(glyph).value();
    else
      media_errors.push_back(std::string(g.name) + ": " + glyph.error());
  }
  // The icon is optional: without bytes or a reader, nothing is read and no error is noted.
  if (resources_.icon.empty() || !resources_.readers.icon) return;
  auto icon = resources_.readers.icon(resources_.icon);
  if (icon)
    icon_ = std::move(icon).value();
  else
    media_errors.push_back("MAINICON: " + icon.error());
}

Status Application::open(Platform& platform, std::vector<std::string>& media_errors) {
  platform_ = &platform;
  title_ = application_title(platform.program_path());
  read_resources(media_errors);
  for (const FormMaker& maker : makers_) {
    const Status s = adopt(maker);
    if (const Form* made = forms_.empty() ? nullptr : forms_.back().get(); made && made->built())
      media_errors.insert(media_errors.end(), made->media_errors().begin(), made->media_errors().end());
    if (!s.ok()) return s;
  }
  return Status::success();
}

// The lookup uses upper case, so a maker named TForm1 finds the entry TFORM1. The form joins
// forms_ before its description is read, so it stays owned there even when a later step fails.
Status Application::adopt(const FormMaker& maker) {
  const std::string resource = upper(maker.first);
  const FormDescription* description = nullptr;
  for (const FormResource& r : resources_.forms)
    if (r.name == resource) description = r.description;
  if (description == nullptr) return fail("no window description is stored under " + resource);
  forms_.push_back(maker.second());
  Form& f = *forms_.back();
  f.application_ = this;
  if (Status s = f.read_description(*description, *platform_, resources_.readers, glyphs_); !s.ok()) return s;
  // An icon without images is passed as null; otherwise the form gets a pointer to this object's
  // own icon_.
  const Icon* icon = icon_.images.empty() ? nullptr : &icon_;
  return f.open(title_, icon);
}

void Application::show() {
  if (Form* main = main_form()) main->show();
}

void Application::close() {
  forms_.clear();  // the forms go first, their windows with them
}

// Hooks run in order, and the first to return false cancels the quit and leaves the rest uncalled.
// Empty hooks are skipped.
void Application::terminate() {
  for (const auto& hook : termination_hooks)
    if (hook && !hook()) return;
  platform_->quit(0);
}

}  // namespace forms
