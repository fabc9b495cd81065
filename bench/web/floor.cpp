// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The floor of the web pages' start-up: the least an emscripten program can
// do to show a window, one canvas of the size its page asks for (?w=&h=)
// filled in the window colour, with its first frame marked as the programs'
// pages mark theirs.
#include <emscripten/emscripten.h>

EM_JS(void, draw_one_canvas, (), {
  const q = new URLSearchParams(location.search);
  const c = document.createElement('canvas');
  c.width = Number(q.get('w') || 300);
  c.height = Number(q.get('h') || 150);
  document.body.appendChild(c);
  const ctx = c.getContext('2d');
  ctx.fillStyle = '#c0c0c0';
  ctx.fillRect(0, 0, c.width, c.height);
  performance.mark('forms-first-frame');
});

int main() {
  draw_one_canvas();
  return 0;
}
