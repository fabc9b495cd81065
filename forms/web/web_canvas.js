// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_canvas.cpp: drawing through the 2D context, in client
// pixels mapped onto the backing store's device pixels. Every edge of a
// rectangle or picture lands on a whole device pixel (the nearest), so lines
// stay sharp and each picture pixel covers whole device pixels at any scale;
// text is laid out in client pixels and rasterised at device resolution.
mergeInto(LibraryManager.library, {
  forms_web_begin_paint: function () {
    const ctx = Module.forms.ctx;
    ctx.save();
    ctx.save();
  },

  forms_web_end_paint: function () {
    const ctx = Module.forms.ctx;
    ctx.restore();
    ctx.restore();
  },

  // A rectangle of client pixels as device pixels: [x, y, width, height].
  forms_web_device_rect: function (x, y, w, h) {
    const s = Module.forms.scale;
    const x0 = Math.round(x * s), y0 = Math.round(y * s);
    return [x0, y0, Math.round((x + w) * s) - x0, Math.round((y + h) * s) - y0];
  },

  forms_web_clip__deps: ['forms_web_device_rect'],
  forms_web_clip: function (x, y, w, h) {
    const ctx = Module.forms.ctx;
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(..._forms_web_device_rect(x, y, w, h));
    ctx.clip();
  },

  forms_web_fill__deps: ['forms_web_device_rect'],
  forms_web_fill: function (x, y, w, h, rgb) {
    const ctx = Module.forms.ctx;
    ctx.fillStyle = '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0');
    ctx.fillRect(..._forms_web_device_rect(x, y, w, h));
  },

  // RGBA bytes, top row first, into a canvas of their own.
  forms_web_add_image: function (id, rgba, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d');
    const image = ctx.createImageData(w, h);
    image.data.set(HEAPU8.subarray(rgba, rgba + 4 * w * h));
    ctx.putImageData(image, 0, 0);
    Module.forms.images.set(id, c);
  },

  forms_web_draw_image__deps: ['forms_web_device_rect'],
  forms_web_draw_image: function (id, x, y) {
    const f = Module.forms;
    const image = f.images.get(id);
    if (image) f.ctx.drawImage(image, ..._forms_web_device_rect(x, y, image.width, image.height));
  },

  forms_web_draw_text: function (cssFont, text, length, x, baseline, rgb) {
    const f = Module.forms;
    const ctx = f.ctx;
    ctx.font = UTF8ToString(cssFont);
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0');
    ctx.setTransform(f.scale, 0, 0, f.scale, 0, 0);
    ctx.fillText(UTF8ToString(text, length), x, baseline);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }
});
