// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_platform.cpp: the window as page markup (a frame in
// the classic look with its caption bar, and the canvas of the client area),
// fitted to the viewport; the clock; the viewport. Module.forms holds the
// state every service of the backend shares.
mergeInto(LibraryManager.library, {
  forms_web_start__deps: ['forms_web_abandon'],
  forms_web_start: function () {
    const probe = document.createElement('canvas');
    if (!probe.getContext || !probe.getContext('2d')) return 0;
    Module.forms = {
      frame: null, canvas: null, ctx: null, queue: [], wake: null, modal: false, listeners: [],
      images: new Map(), measure: null, audio: null, source: null, buffers: new Map(), unlockAudio: null,
      firstFrame: undefined,
      // The accessibility mirror (web_accessibility.js) and what the last press
      // pressed (forms_web_mirror_opener).
      mirror: null, mirrorNodes: new Map(), pending: [], focusingMirror: false, pressedAt: null,
      // The window's geometry: client and outer size, the client area's
      // offset inside the frame, where the frame asked to be, and its fit:
      // `fit` CSS pixels per client pixel, `scale` device pixels per client
      // pixel (the backing store's), `dpr` the device-pixel ratio.
      client: [0, 0], outer: [0, 0], inset: [0, 0], at: [16, 16], centred: false, fit: 1, scale: 1, dpr: 1,
      // Ends this instance without a trace on the page (the page starts a new one).
      abandon: function () { _forms_web_abandon(); }
    };
    return 1;
  },

  // The frame: a classic window border, the caption bar (icon, title, close
  // box) and the client area's canvas laid over the frame's inside.
  forms_web_open_window__deps: ['forms_web_fit', 'forms_web_caption_icon', 'forms_web_push'],
  forms_web_open_window: function (title, width, height, outerWidth, outerHeight, centred, closeBox, icon,
    iconWidth, iconHeight) {
    const f = Module.forms;
    const c = document.createElement('canvas');
    const ctx = c.getContext('2d', { alpha: false });
    if (!ctx) return 0;
    const text = UTF8ToString(title);
    f.client = [width, height];
    f.outer = [Math.max(outerWidth, width), Math.max(outerHeight, height)];
    const side = Math.floor((f.outer[0] - width) / 2);
    f.inset = [side, f.outer[1] - height - side];
    f.centred = centred !== 0;

    const frame = document.createElement('div');
    frame.className = 'forms-frame';
    frame.style.cssText = `width:${f.outer[0]}px;height:${f.outer[1]}px;visibility:hidden`;
    const caption = document.createElement('div');
    caption.className = 'forms-caption';
    caption.style.cssText = `left:${side}px;top:${side}px;right:${side}px;height:${f.inset[1] - side - 1}px`;
    if (iconWidth > 0) caption.appendChild(_forms_web_caption_icon(icon, iconWidth, iconHeight));
    const label = document.createElement('span');
    label.className = 'title';
    label.textContent = text;
    caption.appendChild(label);
    if (closeBox) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.title = 'Fechar';
      close.setAttribute('aria-label', 'Fechar');
      close.addEventListener('click', () => {
        if (!f.modal) _forms_web_push([7]);
      });
      caption.appendChild(close);
    }
    frame.appendChild(caption);
    c.className = 'forms-window';
    c.style.cssText = 'visibility:hidden';
    f.frame = frame;
    f.canvas = c;
    f.ctx = ctx;
    document.title = text;
    document.body.append(frame, c);
    _forms_web_fit();
    // A turned phone or a resized window: fitted again, drawn again.
    const refit = () => {
      if (_forms_web_fit()) _forms_web_push([6]);
    };
    window.addEventListener('resize', refit);
    f.listeners.push([window, 'resize', refit]);
    return 1;
  },

  // The window's icon (RGBA bytes) at the caption's size, 16 × 16.
  forms_web_caption_icon: function (icon, w, h) {
    const c = document.createElement('canvas');
    c.className = 'icon';
    c.width = 16;
    c.height = 16;
    const ctx = c.getContext('2d');
    if (!ctx) return c;
    const full = document.createElement('canvas');
    full.width = w;
    full.height = h;
    const image = full.getContext('2d').createImageData(w, h);
    image.data.set(HEAPU8.subarray(icon, icon + 4 * w * h));
    full.getContext('2d').putImageData(image, 0, 0);
    ctx.imageSmoothingEnabled = w % 16 !== 0;
    ctx.drawImage(full, 0, 0, 16, 16);
    return c;
  },

  // Fits the window to the viewport: at its own size wherever it fits, else
  // reduced by the largest factor that shows it whole. The canvas lies on
  // whole device pixels with a backing store of its CSS size times the
  // device-pixel ratio. Returns whether the backing store changed (and so was cleared).
  forms_web_fit__deps: ['forms_web_place_mirror'],
  forms_web_fit: function () {
    const f = Module.forms;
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
    const s = f.canvas.style;
    s.left = device(left + f.inset[0] * f.fit) / f.dpr + 'px';
    s.top = device(top + f.inset[1] * f.fit) / f.dpr + 'px';
    s.width = backing[0] / f.dpr + 'px';
    s.height = backing[1] / f.dpr + 'px';
    _forms_web_place_mirror();
    if (f.canvas.width === backing[0] && f.canvas.height === backing[1]) return false;
    f.canvas.width = backing[0];
    f.canvas.height = backing[1];
    f.ctx.imageSmoothingEnabled = false;
    return true;
  },

  forms_web_show_window__deps: ['forms_web_place_mirror'],
  forms_web_show_window: function () {
    const f = Module.forms;
    f.frame.style.visibility = 'visible';
    f.canvas.style.visibility = 'visible';
    _forms_web_place_mirror();
  },

  // Where the frame's top-left asks to be, in CSS pixels at its own size.
  forms_web_place_window__deps: ['forms_web_fit', 'forms_web_push'],
  forms_web_place_window: function (x, y) {
    const f = Module.forms;
    f.at = [x, y];
    if (_forms_web_fit()) _forms_web_push([6]);
  },

  forms_web_abandon: function () {
    const f = Module.forms;
    for (const l of f.listeners) l[0].removeEventListener(l[1], l[2]);
    f.listeners = [];
    f.queue.length = 0;
    f.wake = null;
    if (f.source) {
      try {
        f.source.stop();
      } catch (e) {
        /* already ended */
      }
    }
    if (f.unlockAudio) {
      for (const g of ['pointerdown', 'pointerup', 'keydown', 'touchend']) {
        window.removeEventListener(g, f.unlockAudio, true);
      }
    }
    if (f.audio) f.audio.close().catch(() => {});
    f.audio = null;
    if (f.frame) f.frame.remove();
    if (f.canvas) f.canvas.remove();
    if (f.mirror) f.mirror.remove();
    f.frame = f.canvas = f.ctx = f.mirror = null;
    f.mirrorNodes = new Map();
  },

  // A closed window leaves the page saying so (the page offers to open it again).
  forms_web_close_window: function (exitCode) {
    const f = Module.forms;
    if (f.frame) f.frame.remove();
    if (f.canvas) f.canvas.remove();
    if (f.mirror) f.mirror.remove();
    f.frame = f.canvas = f.ctx = f.mirror = null;
    f.mirrorNodes = new Map();
    document.body.dataset.exitCode = exitCode;
    document.dispatchEvent(new CustomEvent('forms-window-closed', { detail: exitCode }));
  },

  // Marks the first frame on screen, for start-up timing.
  forms_web_frame_drawn: function () {
    const f = Module.forms;
    if (f.firstFrame !== undefined) return;
    f.firstFrame = performance.now();
    if (performance.mark) performance.mark('forms-first-frame');
    document.dispatchEvent(new CustomEvent('forms-first-frame'));
  },

  forms_web_ms_of_day: function () {
    return Date.now() % 86400000;
  },

  forms_web_viewport_width: function () {
    return document.documentElement.clientWidth || window.innerWidth;
  },

  forms_web_viewport_height: function () {
    return document.documentElement.clientHeight || window.innerHeight;
  },

  // The page's file name, as a program's file name stands for the program.
  forms_web_page_name: function (out, size) {
    const name = decodeURIComponent(location.pathname.split('/').pop() || 'index.html');
    stringToUTF8(name, out, size);
  }
});
