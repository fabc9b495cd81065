// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A program's start, said once for every program on the runtime: the platform
// starts, the program builds its windows from their descriptions with the
// readers of its stored media and binds its controls and handlers by name,
// the media that could not be read are reported, the main window shows and
// the message loop runs. Anything that keeps a program from starting is said
// as "<program>: <reason>" on stderr and ends it with exit status 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/host/form_host.h"
#include "forms/image.h"
#include "forms/model/embedding.h"
#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

// What turns a program's stored media into what its windows show and run.
struct MediaReaders {
  std::function<Result<Image>(std::span<const std::uint8_t>)> picture;
  std::function<Result<Icon>(std::span<const std::uint8_t>)> icon;
  ObjectServers objects;
};

// A control a program keeps, found by name when its window is built.
struct ControlSlot {
  std::string_view name;
  Control** slot;
};
using ControlSlots = std::vector<ControlSlot>;

// Builds a window with its media read by `readers`: what cannot be read
// leaves its slot empty and is kept in Window::media_errors. Fit-to-text
// labels are measured by `text`.
Result<std::unique_ptr<Window>> build_with_media(const WindowDescription& description, const MediaReaders& readers,
                                                 TextMetrics& text);

// Fills `controls` and binds `handlers` by name: as the description's event
// bindings name them, and by convention ("<Control>_<Event>"). Fails, naming
// it, on a control or a bound handler that is missing.
Status bind_by_name(Window& window, const ControlSlots& controls, const HandlerTable& handlers);

// What the entry runs: a program's windows.
class Program {
 public:
  virtual ~Program() = default;
  // Builds and opens the windows, hidden; adds "<what>: <reason>" to
  // `media_errors` for each stored medium that could not be read.
  virtual Status open(Platform& platform, std::vector<std::string>& media_errors) = 0;
  // Shows the main window.
  virtual void show() = 0;
  // Drops the windows; the platform goes after them.
  virtual void close() = 0;
};

// The entry of every program: returns its exit code. The platform is made by
// `make`, the backend linked into the program unless a test says otherwise.
using PlatformMaker = Result<std::unique_ptr<Platform>> (*)();
int run_program(std::string_view name, Program& program, PlatformMaker make = make_platform);

// A program of one described window on a FormHost, handlers bound by name.
class WindowProgram : public Program {
 public:
  using Handlers = std::function<HandlerTable(FormHost&)>;
  WindowProgram(const WindowDescription& description, MediaReaders readers, Handlers handlers);
  ~WindowProgram() override;

  Status open(Platform& platform, std::vector<std::string>& media_errors) override;
  void show() override;
  void close() override;

  Window& window() { return *window_; }
  FormHost& host() { return *host_; }

 private:
  const WindowDescription& description_;
  MediaReaders readers_;
  Handlers handlers_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FormHost> host_;
};

}  // namespace forms
