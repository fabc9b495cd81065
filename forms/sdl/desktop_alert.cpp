// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The desktop's alert sound through libcanberra, loaded at run time.
#include "forms/sdl/desktop_alert.h"

#include <canberra.h>
#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

namespace forms::sdl {

namespace {

constexpr std::uint32_t kAlertId = 1;  // every alert plays under this id, so a new one cuts the last

// The libcanberra calls we use, from the library loaded by name, and one context.
class Canberra {
 public:
  Canberra(const Canberra&) = delete;
  Canberra& operator=(const Canberra&) = delete;
  explicit Canberra(const char* library) : handle_(dlopen(library, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) return;
    if (!(find(create_, "ca_context_create") && find(destroy_, "ca_context_destroy") &&
          find(open_, "ca_context_open") && find(play_, "ca_context_play_full") && find(cancel_, "ca_context_cancel") &&
          find(list_create_, "ca_proplist_create") && find(list_destroy_, "ca_proplist_destroy") &&
          find(list_set_, "ca_proplist_sets")))
      return;
    if (create_(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return;
    }
    if (open_(context_) != CA_SUCCESS) {
      destroy_(context_);  // no sound driver
      context_ = nullptr;
    }
  }
  // Never destroyed (see loaded()): destroying the context unloads its sound
  // driver, whose playback thread may not have left the driver's code yet.
  ~Canberra() = delete;

  // The library's one context for the process, made on first use and kept
  // to the end; null where the library cannot be loaded or opened.
  static Canberra* loaded(const char* library) {
    static std::mutex mutex;
    static auto* const loaded = new std::map<std::string, Canberra*>;  // outlives the exit's destructors
    std::lock_guard lock(mutex);
    auto [it, made] = loaded->try_emplace(library, nullptr);
    if (made) it->second = new Canberra(library);
    return it->second->ready() ? it->second : nullptr;
  }

  bool ready() const { return context_ != nullptr; }
  void silence() { cancel_(context_, kAlertId); }

  // Plays the window-system bell for `window`; false when it cannot.
  bool play_bell(const AlertWindow& window) {
    ca_proplist* props = nullptr;
    if (list_create_(&props) != CA_SUCCESS) return false;
    list_set_(props, CA_PROP_EVENT_ID, "bell-window-system");
    list_set_(props, CA_PROP_EVENT_DESCRIPTION, "Alerta");
    // Played often: the sound server may keep it decoded.
    list_set_(props, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    if (!window.x11_xid.empty()) list_set_(props, CA_PROP_WINDOW_X11_XID, window.x11_xid.c_str());
    if (!window.x11_display.empty()) list_set_(props, CA_PROP_WINDOW_X11_DISPLAY, window.x11_display.c_str());
    cancel_(context_, kAlertId);
    const int played = play_(context_, kAlertId, props, nullptr, nullptr);
    list_destroy_(props);
    return played == CA_SUCCESS;
  }

 private:
  template <typename F>
  bool find(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle_, name));
    return f != nullptr;
  }

  void* handle_;
  ca_context* context_ = nullptr;
  decltype(&ca_context_create) create_ = nullptr;
  decltype(&ca_context_destroy) destroy_ = nullptr;
  decltype(&ca_context_open) open_ = nullptr;
  decltype(&ca_context_play_full) play_ = nullptr;
  decltype(&ca_context_cancel) cancel_ = nullptr;
  decltype(&ca_proplist_create) list_create_ = nullptr;
  decltype(&ca_proplist_destroy) list_destroy_ = nullptr;
  decltype(&ca_proplist_sets) list_set_ = nullptr;
};

// ALSA's library prints every failure to find a sound card on standard error;
// a machine without one is no fault of ours, and the tone's fallback says
// nothing either. Once libcanberra has loaded it, ALSA is told to keep quiet.
void say_nothing(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa_errors() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&say_nothing);
  dlclose(alsa);  // still loaded: libcanberra holds it
}

}  // namespace

bool DesktopAlert::play(const AlertWindow& window) {
  if (failed_.load()) return false;
  {
    std::lock_guard lock(mutex_);
    window_ = window;
    pending_ = true;
    if (!thread_.joinable()) {
      stopping_ = false;
      thread_ = std::thread(&DesktopAlert::serve, this);
    }
  }
  wake_.notify_one();
  return true;
}

void DesktopAlert::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  pending_ = false;
}

void DesktopAlert::fail_once() {
  if (!failed_.exchange(true) && failed_callback_) failed_callback_();
}

void DesktopAlert::serve() {
  Canberra* canberra = Canberra::loaded(library_);
  quiet_alsa_errors();
  if (canberra == nullptr) return fail_once();
  for (;;) {
    AlertWindow window;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return pending_ || stopping_; });
      if (stopping_) return canberra->silence();
      pending_ = false;
      window = window_;
    }
    if (!canberra->play_bell(window)) return fail_once();
  }
}

}  // namespace forms::sdl
