// FakePlatform: a Platform with no display for unit tests. Text is measured
// with a fixed advance per character; every call that would reach the OS is
// recorded so tests can see what the program asked for, in order.
#pragma once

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

  // Recorded calls, in order: "invalidate", "message_box", "play", "beep", "quit".
  std::vector<std::string> calls;
  std::vector<forms::Rect> invalidated;
  std::vector<MessageBox> boxes;
  std::vector<forms::PcmSound> played;
  int beeps = 0;
  int exit_code = -1;
  bool sound_works = true;
  forms::TimeOfDay now{};
  forms::Size screen{1024, 768};
  int dpi = 96;
  std::string path = "/usr/bin/zembrilo";
  forms::WindowEvents* events = nullptr;
  forms::WindowStyle style;
  forms::Point position{-1, -1};

  // Text metrics: 6 px per character (7 when bold), line height = pixel size + 2.
  forms::Size text_size(const forms::Font& font, std::string_view text) override {
    std::size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;  // count UTF-8 characters
    return {static_cast<int>(chars) * (font.bold() ? 7 : 6), line_height(font)};
  }
  int line_height(const forms::Font& font) override { return font.pixel_size() + 2; }
  int ascent(const forms::Font& font) override { return font.pixel_size(); }

  forms::Status open_window(const forms::WindowStyle& s, forms::WindowEvents& e) override {
    style = s;
    events = &e;
    return forms::Status::success();
  }
  void show_window() override { calls.push_back("show"); }
  void move_window(forms::Point p) override { position = p; }
  void set_client_size(forms::Size client) override { style.client = client; }
  int run() override { return exit_code; }
  void quit(int code) override {
    calls.push_back("quit");
    exit_code = code;
  }
  void invalidate(forms::Rect r) override {
    calls.push_back("invalidate");
    invalidated.push_back(r);
  }
  void message_box(std::string_view text, std::string_view title, int s) override {
    calls.push_back("message_box");
    boxes.push_back({std::string(text), std::string(title), s});
  }
  forms::Status play_sound(const forms::PcmSound& sound) override {
    calls.push_back("play");
    if (!sound_works) return forms::Status::failure("no sound device");
    played.push_back(sound);
    return forms::Status::success();
  }
  void beep() override {
    calls.push_back("beep");
    ++beeps;
  }
  forms::TimeOfDay utc_time_of_day() override { return now; }
  forms::Size screen_size() override { return screen; }
  int screen_dpi() override { return dpi; }
  std::string program_path() override { return path; }
};

}  // namespace testing_support
