// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// FakePlatform: a Platform without a display for tests and benchmarks. It
// records what the runtime asks of it (invalidated rectangles, beeps, quit,
// window moves) in order, and measures text with simple fixed metrics: every
// character is 8 pixels wide and a line is the font's pixel size + 2 high
// (so a -16 font measures 18, as Arial does), unless line_height_for is set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace testing_support {

class FakePlatform : public forms::Platform {
 public:
  struct MessageBox {
    std::string text, title;
    int style = 0;
  };

  // Everything asked, in order: "invalidate x y w h", "beep", "quit N", "move x y", "show",
  // "message_box TEXT", "play".
  std::vector<std::string> log;
  std::vector<MessageBox> boxes;
  bool boxes_wait = false;
  std::function<void()> open_box;  // what the open box calls once closed (boxes_wait)
  std::vector<forms::PcmSound> played;
  bool sound_works = true;
  std::vector<forms::Rect> invalidated;
  int beeps = 0;
  int quits = 0;
  int exit_code = -1;
  forms::WindowStyle style;
  forms::WindowEvents* events = nullptr;
  forms::Point moved_to{-1, -1};
  forms::TimeOfDay now{};
  forms::Size screen{1024, 768};
  int dpi = 96;
  std::string path = "/usr/bin/zembrilo";
  std::function<int(const forms::Font&)> line_height_for;
  // Each accessible description sent, in order (not in `log`).
  std::vector<forms::AccessibleTree> accessibility_updates;

  void clear() {
    log.clear();
    invalidated.clear();
  }

  forms::Status open_window(const forms::WindowStyle& s, forms::WindowEvents& e) override {
    style = s;
    events = &e;
    return forms::Status::success();
  }
  void show_window() override { log.push_back("show"); }
  void move_window(forms::Point p) override {
    moved_to = p;
    log.push_back("move " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  int run() override { return exit_code; }
  void quit(int code) override {
    ++quits;
    exit_code = code;
    log.push_back("quit " + std::to_string(code));
  }
  void invalidate(forms::Rect r) override {
    invalidated.push_back(r);
    log.push_back("invalidate " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) +
                  " " + std::to_string(r.height));
  }
  // Closed at once, as a desktop's blocking box returns; with boxes_wait, the
  // box stays open, as the browser's does, until close_box().
  void message_box(std::string_view text, std::string_view title, int style_value,
                   std::function<void()> closed) override {
    log.push_back("message_box " + std::string(text));
    boxes.push_back({std::string(text), std::string(title), style_value});
    if (boxes_wait)
      open_box = std::move(closed);
    else if (closed)
      closed();
  }
  void close_box() {
    const std::function<void()> closed = std::move(open_box);
    open_box = nullptr;
    if (closed) closed();
  }
  forms::Status play_sound(const forms::PcmSound& sound) override {
    log.push_back("play");
    if (!sound_works) return forms::fail("no sound device");
    played.push_back(sound);
    return forms::Status::success();
  }
  void beep() override {
    ++beeps;
    log.push_back("beep");
  }
  forms::TimeOfDay utc_time_of_day() override { return now; }
  forms::Size screen_size() override { return screen; }
  int screen_dpi() override { return dpi; }
  std::string program_path() override { return path; }
  void update_accessibility(const forms::AccessibleTree& tree) override { accessibility_updates.push_back(tree); }

  forms::Size text_size(const forms::Font& font, std::string_view text) override {
    int chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return {8 * chars, line_height(font)};
  }
  int line_height(const forms::Font& font) override {
    return line_height_for ? line_height_for(font) : font.pixel_size() + 2;
  }
  int ascent(const forms::Font& font) override { return font.pixel_size(); }
};

}  // namespace testing_support
