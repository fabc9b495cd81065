// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Bringing the program's deferred media in from the page.
#include "forms/web/web_media.h"

#include <cstddef>
#include <cstdint>

#include "forms/deferred_media.h"

// The page side, in web_media.js.
extern "C" {
void forms_web_bring_media(std::uint8_t* into, int size);
int forms_web_media_received(int* ended);
void forms_web_media_missing();
void forms_web_media_stop();
}

namespace forms::web {

void DeferredMediaFetch::start() {
  if (started_ || !deferred_media().any()) return;
  started_ = true;
  const std::span<std::uint8_t> file = deferred_media().file();
  forms_web_bring_media(file.data(), static_cast<int>(file.size()));
}

bool DeferredMediaFetch::take() {
  if (!started_) return false;
  int ended = 0;
  const int received = forms_web_media_received(&ended);
  return deferred_media().take(static_cast<std::size_t>(received), ended != 0);
}

void DeferredMediaFetch::missing() { forms_web_media_missing(); }

void DeferredMediaFetch::stop() {
  if (started_) forms_web_media_stop();
  started_ = false;
}

}  // namespace forms::web
