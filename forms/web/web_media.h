// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The program's deferred media (forms/deferred_media.h) in the browser: their
// file (NAME.media beside the page, asked for under the page's build's name)
// is asked for once the program's first frame is drawn, and its bytes are
// copied into the program's place for them as they stream in, so that each
// block is in as soon as its own bytes are (the normal cow's sound before
// the rest). The page fetches the file once and keeps it for its later runs
// of the program.
#pragma once

namespace forms::web {

class DeferredMediaFetch {
 public:
  // Asks the page for the file, once, when the program has deferred media.
  void start();
  // Takes what has streamed in since the last call; true when a block
  // arrived or failed.
  bool take();
  // Tells the page that media a request needs are missing.
  static void missing();
  void stop();

 private:
  bool started_ = false;
};

}  // namespace forms::web
