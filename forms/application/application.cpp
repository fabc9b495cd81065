// The application object: resources, form creation, message loop, termination.
#include "forms/application/application.h"

#include <cctype>

#include "forms/application/app_title.h"

namespace forms {

namespace {

Application* current = nullptr;

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

Application& application() { return *current; }

Application::Application(Platform& platform) : platform_(platform) { current = this; }

Application::~Application() {
  forms_.clear();  // the forms go first, their windows with them
  if (current == this) current = nullptr;
}

void Application::initialize(ApplicationResources resources) {
  resources_ = std::move(resources);
  title_ = application_title(platform_.program_path());
}

Status Application::adopt(std::unique_ptr<Form> form, std::string_view class_name) {
  const std::string resource = upper(class_name);
  const FormDescription* description = nullptr;
  for (const FormResource& r : resources_.forms)
    if (r.name == resource) description = r.description;
  if (description == nullptr) return fail("no window description is stored under " + resource);
  Form& f = *form;
  forms_.push_back(std::move(form));
  if (Status s = f.read_description(*description, platform_, resources_.glyphs); !s.ok()) return s;
  const Icon* icon = resources_.icon.images.empty() ? nullptr : &resources_.icon;
  return f.open(title_, icon);
}

int Application::run() {
  if (Form* main = main_form()) main->show();
  return platform_.run();
}

void Application::terminate() {
  for (const auto& hook : termination_hooks)
    if (hook && !hook()) return;
  platform_.quit(0);
}

}  // namespace forms
