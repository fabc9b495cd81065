// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The window's drawing on the page, shared by the program (its canvas,
// fonts, input and platform libraries call these) and by the page, which
// replays the still of the first frame recorded at build time with them
// before the program is in: one drawing code, so the still and the live
// frame are the same pixels. `f` is the window's state (Module.forms, or the
// still's own).
// Client pixels are mapped onto the backing store's device pixels: every edge
// of a rectangle or picture lands on a whole device pixel (the nearest), so
// lines stay sharp and each picture pixel covers whole device pixels at any
// scale; text is laid out in client pixels and rasterised at device resolution.
window.formsPaint = (function () {
  'use strict';
  const colour = (rgb) => '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');

  // A rectangle of client pixels as device pixels: [x, y, width, height].
  function deviceRect(f, x, y, w, h) {
    const s = f.scale;
    const x0 = Math.round(x * s), y0 = Math.round(y * s);
    return [x0, y0, Math.round((x + w) * s) - x0, Math.round((y + h) * s) - y0];
  }

  function beginPaint(f) {
    f.ctx.save();
    f.ctx.save();
  }

  function endPaint(f) {
    f.ctx.restore();
    f.ctx.restore();
  }

  function clip(f, x, y, w, h) {
    const ctx = f.ctx;
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(...deviceRect(f, x, y, w, h));
    ctx.clip();
  }

  function fill(f, x, y, w, h, rgb) {
    f.ctx.fillStyle = colour(rgb);
    f.ctx.fillRect(...deviceRect(f, x, y, w, h));
  }

  // The window's canvases are kept in memory, not on the GPU (`inMemory`,
  // which is what willReadFrequently asks for in every engine): they are drawn
  // a few rectangles, texts and pictures at a time, now and then, which a
  // canvas in memory draws at once, while one on the GPU takes its set-up
  // and an upload of every picture put in it on the page's thread before the
  // window is first shown (tens of milliseconds in WebKitGTK drawing through
  // a software GL).
  const inMemory = { willReadFrequently: true };

  // RGBA bytes, top row first, into a canvas of their own.
  function imageCanvas(rgba, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d', inMemory);
    if (!ctx || w <= 0 || h <= 0) return c;
    const image = ctx.createImageData(w, h);
    image.data.set(rgba.subarray(0, 4 * w * h));
    ctx.putImageData(image, 0, 0);
    return c;
  }

  // A piece of a decoded image (x, y, w, h in its pixels) into a canvas of
  // its own, in memory as imageCanvas makes them, copied pixel for pixel.
  function cutCanvas(source, x, y, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d', inMemory);
    if (ctx) ctx.drawImage(source, x, y, w, h, 0, 0, w, h);
    return c;
  }

  // A picture (a canvas or a decoded image) at its size in client pixels.
  function drawImage(f, image, x, y) {
    if (image) f.ctx.drawImage(image, ...deviceRect(f, x, y, image.width, image.height));
  }

  function drawText(f, font, text, x, baseline, rgb) {
    const ctx = f.ctx;
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = colour(rgb);
    ctx.setTransform(f.scale, 0, 0, f.scale, 0, 0);
    ctx.fillText(text, x, baseline);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  // The text's width in whole pixels, laid out as FreeType lays out hinted
  // text on the desktop: each advance rounded to a whole pixel, then each
  // kerning pair's adjustment rounded on its own. The measuring context keeps
  // its font from one call to the next; widths are kept per font.
  const measurer = { ctx: null, font: '', widths: null, fonts: new Map() };
  function measure(font, text) {
    const m = measurer;
    if (!m.ctx) m.ctx = document.createElement('canvas').getContext('2d');
    if (m.font !== font) {
      m.ctx.font = font;
      m.font = font;
      if (!m.fonts.has(font)) m.fonts.set(font, new Map());
      m.widths = m.fonts.get(font);
    }
    const width = (s) => {
      let w = m.widths.get(s);
      if (w === undefined) {
        w = m.ctx.measureText(s).width;
        m.widths.set(s, w);
      }
      return w;
    };
    const chars = Array.from(text);
    let total = 0;
    for (let i = 0; i < chars.length; ++i) {
      total += Math.round(width(chars[i]));
      if (i + 1 < chars.length) total += Math.round(width(chars[i] + chars[i + 1]) - width(chars[i]) - width(chars[i + 1]));
    }
    return total;
  }

  // The window's icon (a canvas or a decoded image) at the caption's size, 16 × 16.
  function captionIcon(source, w, h) {
    const c = document.createElement('canvas');
    c.className = 'icon';
    c.width = 16;
    c.height = 16;
    const ctx = c.getContext('2d', inMemory);
    if (!ctx) return c;
    ctx.imageSmoothingEnabled = w % 16 !== 0;
    ctx.drawImage(source, 0, 0, 16, 16);
    return c;
  }

  // The frame: a classic window border, the caption bar (icon, title, close
  // box) and the client area's canvas laid over the frame's inside, hidden
  // until shown and not yet fitted. `w` says what the window is: title,
  // client [w, h], outer [w, h], centred, closeBox, icon ({source, width,
  // height} or null).
  function openWindow(f, w, onClose) {
    const c = document.createElement('canvas');
    const ctx = c.getContext('2d', { alpha: false, ...inMemory });
    if (!ctx) return false;
    f.client = w.client.slice();
    f.outer = [Math.max(w.outer[0], w.client[0]), Math.max(w.outer[1], w.client[1])];
    const side = Math.floor((f.outer[0] - w.client[0]) / 2);
    f.inset = [side, f.outer[1] - w.client[1] - side];
    f.centred = w.centred;

    const frame = document.createElement('div');
    frame.className = 'forms-frame';
    frame.style.cssText = `width:${f.outer[0]}px;height:${f.outer[1]}px;visibility:hidden`;
    const caption = document.createElement('div');
    caption.className = 'forms-caption';
    caption.style.cssText = `left:${side}px;top:${side}px;right:${side}px;height:${f.inset[1] - side - 1}px`;
    if (w.icon) caption.appendChild(captionIcon(w.icon.source, w.icon.width, w.icon.height));
    const label = document.createElement('span');
    label.className = 'title';
    label.textContent = w.title;
    caption.appendChild(label);
    if (w.closeBox) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.title = 'Fechar';
      close.setAttribute('aria-label', 'Fechar');
      close.addEventListener('click', onClose);
      caption.appendChild(close);
    }
    frame.appendChild(caption);
    c.className = 'forms-window';
    c.style.cssText = 'visibility:hidden';
    f.frame = frame;
    f.canvas = c;
    f.ctx = ctx;
    document.title = w.title;
    document.body.append(frame, c);
    return true;
  }

  function showWindow(f) {
    f.frame.style.visibility = 'visible';
    f.canvas.style.visibility = 'visible';
  }

  // Fits the window to the viewport: at its own size wherever it fits, else
  // reduced by the largest factor that shows it whole. The canvas lies on
  // whole device pixels with a backing store of its CSS size times the
  // device-pixel ratio. Returns whether the backing store changed (and so was cleared).
  function fit(f) {
    const vw = document.documentElement.clientWidth || window.innerWidth;
    const vh = document.documentElement.clientHeight || window.innerHeight;
    const [ow, oh] = f.outer;
    f.dpr = window.devicePixelRatio || 1;
    f.fit = Math.min(1, vw / ow, vh / oh);
    const free = [vw - ow * f.fit, vh - oh * f.fit];
    const place = (i) => Math.max(0, f.centred ? Math.trunc(free[i] / 2) : Math.min(f.at[i], Math.floor(free[i])));
    const left = place(0), top = place(1);
    const device = (css) => Math.round(css * f.dpr);
    f.frame.style.left = left + 'px';
    f.frame.style.top = top + 'px';
    f.frame.style.transform = f.fit < 1 ? `scale(${f.fit})` : '';
    f.scale = f.fit * f.dpr;
    const backing = [Math.max(1, Math.round(f.client[0] * f.scale)), Math.max(1, Math.round(f.client[1] * f.scale))];
    // Its place and size in CSS pixels (`box`), given to the canvas as a
    // transform of a box one CSS pixel a backing pixel: a layout at thirds of
    // a pixel is kept in 1/64 pixels by Chromium and WebKit, which would
    // then stretch the backing store over a box a fraction of a device pixel
    // off, while a transform keeps the exact numbers.
    f.box = [device(left + f.inset[0] * f.fit) / f.dpr, device(top + f.inset[1] * f.fit) / f.dpr,
      backing[0] / f.dpr, backing[1] / f.dpr];
    const s = f.canvas.style;
    s.left = '0';
    s.top = '0';
    s.width = backing[0] + 'px';
    s.height = backing[1] + 'px';
    s.transformOrigin = '0 0';
    s.transform = `translate(${f.box[0]}px, ${f.box[1]}px) scale(${1 / f.dpr})`;
    if (f.canvas.width === backing[0] && f.canvas.height === backing[1]) return false;
    f.canvas.width = backing[0];
    f.canvas.height = backing[1];
    f.ctx.imageSmoothingEnabled = false;
    return true;
  }

  // The client pixel under a point of the page: the one whose device pixels
  // (as the canvas draws it, each edge rounded to a whole device pixel) hold it.
  function clientPoint(f, ev) {
    const r = f.canvas.getBoundingClientRect();
    const pixel = (offset) => {
      const d = offset * f.dpr;
      const edge = (x) => Math.round(x * f.scale);
      let x = Math.floor(d / f.scale);
      while (edge(x + 1) <= d) ++x;
      while (edge(x) > d) --x;
      return x;
    };
    return [pixel(ev.clientX - r.left), pixel(ev.clientY - r.top)];
  }

  return {
    beginPaint, endPaint, clip, fill, imageCanvas, cutCanvas, drawImage, drawText, measure, openWindow, showWindow, fit,
    clientPoint
  };
})();
