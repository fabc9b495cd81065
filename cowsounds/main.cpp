// quorvana's entry: build Form1 from its description, fill its media slots,
// bind the five handlers by name, show it and run until it is closed.
#include <cstdio>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "cowsounds/sound_rec.h"
#include "forms/host/form_host.h"
#include "forms/platform.h"

int main() {
  auto started = forms::make_platform();
  if (!started) {
    std::fprintf(stderr, "quorvana: %s\n", started.error().c_str());
    return 1;
  }
  const std::unique_ptr<forms::Platform> platform = std::move(started).value();
  const forms::ObjectServers servers = cowsounds::object_servers();
  const forms::BuildContext context{platform.get(), cowsounds::picture_reader(), cowsounds::icon_reader(), &servers};
  auto window = forms::build_window(cowsounds::form1_description(), context);
  if (!window) {
    std::fprintf(stderr, "quorvana: %s\n", window.error().c_str());
    return 1;
  }
  for (const std::string& e : window.value()->media_errors) std::fprintf(stderr, "quorvana: %s\n", e.c_str());
  forms::FormHost host(*platform, *window.value());
  forms::bind_by_convention(*window.value(), cowsounds::form1_handlers(host));
  if (const forms::Status s = host.open(); !s.ok()) {
    std::fprintf(stderr, "quorvana: %s\n", s.error().c_str());
    return 1;
  }
  platform->show_window();
  return platform->run();
}
