// The page side of web_canvas.cpp: drawing through the 2D context.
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

  forms_web_clip: function (x, y, w, h) {
    const ctx = Module.forms.ctx;
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  forms_web_fill: function (x, y, w, h, rgb) {
    const ctx = Module.forms.ctx;
    ctx.fillStyle = '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0');
    ctx.fillRect(x, y, w, h);
  },

  // ARGB pixels, top row first, into a canvas of their own; alpha below 128
  // is not drawn, the rest is opaque.
  forms_web_add_image: function (id, pixels, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d');
    const image = ctx.createImageData(w, h);
    const out = image.data;
    const base = pixels >> 2;
    for (let i = 0; i < w * h; ++i) {
      const p = HEAPU32[base + i];
      out[4 * i] = (p >>> 16) & 255;
      out[4 * i + 1] = (p >>> 8) & 255;
      out[4 * i + 2] = p & 255;
      out[4 * i + 3] = (p >>> 24) >= 128 ? 255 : 0;
    }
    ctx.putImageData(image, 0, 0);
    Module.forms.images.set(id, c);
  },

  forms_web_draw_image: function (id, x, y) {
    const f = Module.forms;
    const image = f.images.get(id);
    if (image) f.ctx.drawImage(image, x, y);
  },

  forms_web_draw_text: function (cssFont, text, length, x, baseline, rgb) {
    const ctx = Module.forms.ctx;
    ctx.font = UTF8ToString(cssFont);
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0');
    ctx.fillText(UTF8ToString(text, length), x, baseline);
  }
});
