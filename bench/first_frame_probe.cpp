// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Preloaded (LD_PRELOAD) into a program by bench/startup.py, which times
// start-up from outside: the process ends as soon as its first frame has been
// handed to the X server (SDL's window-surface update ends with XSync), so the
// parent sees the exit at the moment the frame is on the screen.
//
// With FIRST_FRAME_PHASES=<file> set it also writes, one per line, the
// CLOCK_MONOTONIC nanoseconds of the calls that mark the start-up phases,
// "<ns> <what>", for the phase table. The programs themselves know nothing of
// any of this.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Mark {
  long long ns;
  const char* what;
};
Mark marks[64];
int mark_count = 0;

long long now_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void mark(const char* what) {
  if (mark_count < 64) marks[mark_count++] = {now_ns(), what};
}

[[noreturn]] void end_after_first_frame() {
  mark("first present end");
  if (const char* path = std::getenv("FIRST_FRAME_PHASES")) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      char line[96];
      for (int i = 0; i < mark_count; ++i) {
        const int n = std::snprintf(line, sizeof line, "%lld %s\n", marks[i].ns, marks[i].what);
        if (n > 0 && write(fd, line, static_cast<size_t>(n)) < 0) break;
      }
      close(fd);
    }
  }
  _exit(0);
}

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void loaded() { mark("libraries loaded"); }

}  // namespace

extern "C" {

int SDL_Init(Uint32 flags) {
  static auto real = next<int (*)(Uint32)>("SDL_Init");
  mark("SDL_Init begin");
  const int r = real(flags);
  mark("SDL_Init end");
  return r;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static auto real = next<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
  mark("SDL_CreateWindow begin");
  SDL_Window* r = real(title, x, y, w, h, flags);
  mark("SDL_CreateWindow end");
  return r;
}

void SDL_ShowWindow(SDL_Window* window) {
  static auto real = next<void (*)(SDL_Window*)>("SDL_ShowWindow");
  mark("SDL_ShowWindow begin");
  real(window);
  mark("SDL_ShowWindow end");
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  static auto real = next<SDL_Surface* (*)(SDL_Window*)>("SDL_GetWindowSurface");
  mark("SDL_GetWindowSurface begin");
  SDL_Surface* r = real(window);
  mark("SDL_GetWindowSurface end");
  return r;
}

int TTF_Init() {
  static auto real = next<int (*)()>("TTF_Init");
  mark("TTF_Init begin");
  const int r = real();
  mark("TTF_Init end");
  return r;
}

int FcInit() {
  static auto real = next<int (*)()>("FcInit");
  mark("FcInit begin");
  const int r = real();
  mark("FcInit end");
  return r;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  mark("first present begin");
  real(window);
  end_after_first_frame();
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  mark("first present begin");
  real(window, rects, count);
  end_after_first_frame();
}

}  // extern "C"
