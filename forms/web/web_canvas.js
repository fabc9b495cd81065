// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_canvas.cpp: drawing through the 2D context with the
// page's window drawing (page_paint.js), which the still of the first frame
// shares.
mergeInto(LibraryManager.library, {
  forms_web_begin_paint: function () {
    formsPaint.beginPaint(Module.forms);
  },

  forms_web_end_paint: function () {
    formsPaint.endPaint(Module.forms);
  },

  forms_web_clip: function (x, y, w, h) {
    formsPaint.clip(Module.forms, x, y, w, h);
  },

  forms_web_fill: function (x, y, w, h, rgb) {
    formsPaint.fill(Module.forms, x, y, w, h, rgb);
  },

  // RGBA bytes, top row first, into a canvas of their own.
  forms_web_add_image: function (id, rgba, w, h) {
    Module.forms.images.set(id, formsPaint.imageCanvas(HEAPU8.subarray(rgba, rgba + 4 * w * h), w, h));
  },

  forms_web_draw_image: function (id, x, y) {
    const f = Module.forms;
    formsPaint.drawImage(f, f.images.get(id), x, y);
  },

  forms_web_draw_text: function (cssFont, text, length, x, baseline, rgb) {
    formsPaint.drawText(Module.forms, UTF8ToString(cssFont), UTF8ToString(text, length), x, baseline, rgb);
  }
});
