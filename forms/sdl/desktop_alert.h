// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The desktop's own alert sound: the freedesktop sound theme's
// "bell-window-system" event, played by libcanberra, which the desktop's sound
// settings steer (and which may show a visual bell instead). libcanberra is
// loaded when the first alert is asked for, on a thread of its own, so neither
// start-up nor the caller waits for the sound system. Where libcanberra, its
// sound driver or the theme's sound is missing, or playing fails, the alert
// reports that once and is never tried again: the caller plays its own tone.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace forms::sdl {

// The window the alert belongs to, as libcanberra names it (empty: none known).
struct AlertWindow {
  std::string x11_xid;      // decimal X window id
  std::string x11_display;  // display name
};

class DesktopAlert {
 public:
  // `failed` runs on the alert's thread when an alert cannot be played; from
  // then on play() returns false.
  explicit DesktopAlert(std::function<void()> failed, const char* library = "libcanberra.so.0")
      : failed_callback_(std::move(failed)), library_(library) {}
  DesktopAlert(const DesktopAlert&) = delete;
  DesktopAlert& operator=(const DesktopAlert&) = delete;
  ~DesktopAlert() { stop(); }

  // Asks for one alert and returns at once; a request made while the last one
  // has not started yet is the same alert (no backlog builds up), and a new
  // alert cuts the one still sounding. False when the desktop's sound is known
  // not to work.
  bool play(const AlertWindow& window);
  // Ends the thread and closes libcanberra; a later play() starts them again.
  void stop();
  bool failed() const { return failed_.load(); }

 private:
  void serve();
  void fail_once();

  std::function<void()> failed_callback_;
  const char* library_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;  // guarded by mutex_
  bool stopping_ = false;
  AlertWindow window_;
  std::atomic<bool> failed_{false};
};

}  // namespace forms::sdl
