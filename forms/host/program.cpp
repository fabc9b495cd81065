// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The one start-up path of the runtime's programs.
#include "forms/host/program.h"

#include <cstdio>

namespace forms {

// Carries a program from start to exit: the platform is made, the windows are opened and shown,
// the message loop runs, and a failed start becomes a message and exit status 1. run_program
// drives this through open, show and close of the Program it is given. WindowProgram fills them in
// for one window: it builds the window, puts a FormHost on it and binds the handlers. close runs
// after a failed open as well as after the loop, while the platform still exists.
Result<std::unique_ptr<Window>> build_with_media(const WindowDescription& description, const MediaReaders& readers,
                                                 TextMetrics& text) {
  return build_window(description, BuildContext{&text, readers.picture, readers.icon, &readers.objects});
}

Status bind_by_name(Window& window, const ControlSlots& controls, const HandlerTable& handlers) {
  // Stops at the first missing name: the slots before it are filled by then, and its own is set to
  // null.
  for (const ControlSlot& c : controls) {
    *c.slot = window.find(c.name);
    if (*c.slot == nullptr) return fail("the window description has no control " + std::string(c.name));
  }
  if (Status s = bind_from_description(window, handlers); !s.ok()) return s;
  bind_by_convention(window, handlers);
  return Status::success();
}

namespace {

void say(std::string_view program, const std::string& what) {
  // The precision gives the length because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), what.c_str());
}

}  // namespace

int run_program(std::string_view name, Program& program, PlatformMaker make) {
  auto started = make();
  if (!started) {
    say(name, started.error());
    return 1;
  }
  const std::unique_ptr<Platform> platform = std::move(started).value();
  std::vector<std::string> media_errors;
  const Status opened = program.open(*platform, media_errors);
  // Said before the result is looked at, so unread media are reported even when opening fails; on
  // their own they do not stop the start.
  for (const std::string& e : media_errors) say(name, e);
  if (!opened.ok()) {
    say(name, opened.error());
    program.close();
    return 1;
  }
  program.show();
  const int exit_code = platform->run();
  program.close();
  return exit_code;
}

WindowProgram::WindowProgram(const WindowDescription& description, MediaReaders readers, Handlers handlers)
    : description_(description), readers_(std::move(readers)), handlers_(std::move(handlers)) {}

WindowProgram::~WindowProgram() = default;

Status WindowProgram::open(Platform& platform, std::vector<std::string>& media_errors) {
  auto built = build_with_media(description_, readers_, platform);
  if (!built) return fail(built.error());
  window_ = std::move(built).value();
  media_errors.insert(media_errors.end(), window_->media_errors.begin(), window_->media_errors.end());
  host_ = std::make_unique<FormHost>(platform, *window_);
  // The handlers are made only now because they take the finished host. An unset function gives an
  // empty table, since calling it would throw.
  if (Status s = bind_by_name(*window_, {}, handlers_ ? handlers_(*host_) : HandlerTable{}); !s.ok()) return s;
  return host_->open();
}

void WindowProgram::show() {
  host_->platform().show_window();
  host_->window_shown();
}

void WindowProgram::close() {
  // The host was given a reference to the window, so it goes first. Resetting a null pointer does
  // nothing, which lets close follow an open that failed half-way.
  host_.reset();
  window_.reset();
}

}  // namespace forms
