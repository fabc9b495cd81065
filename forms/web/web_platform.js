// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_platform.cpp: the window as page markup (a frame in
// the classic look with its caption bar, and the canvas of the client area),
// fitted to the viewport; the clock; the viewport. Module.forms holds the
// state every service of the backend shares.
mergeInto(LibraryManager.library, {
  forms_web_start__deps: ['forms_web_abandon'],
  forms_web_start: function (codes) {
    const probe = document.createElement('canvas');
    if (!probe.getContext || !probe.getContext('2d')) return 0;
    Module.forms = {
      // The numbers of the queued events and keys (web_input.cpp).
      codes: JSON.parse(UTF8ToString(codes)),
      // The input queue, and the loop that takes it while the program is
      // waiting for input (null while it runs or once it has ended).
      frame: null, canvas: null, ctx: null, queue: [], wake: null, looping: false, modal: false, listeners: [],
      images: new Map(), audio: null, gestured: false, source: null, buffers: new Map(), unlockAudio: null, media: null,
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
  // box) and the client area's canvas laid over the frame's inside
  // (page_paint.js draws and fits it).
  forms_web_open_window__deps: ['forms_web_fit', 'forms_web_push'],
  forms_web_open_window: function (title, width, height, outerWidth, outerHeight, centred, closeBox, icon,
    iconWidth, iconHeight) {
    const f = Module.forms;
    const pixels = HEAPU8.subarray(icon, icon + 4 * iconWidth * iconHeight);
    const ok = formsPaint.openWindow(f, {
      title: UTF8ToString(title), client: [width, height], outer: [outerWidth, outerHeight], centred: centred !== 0,
      closeBox: closeBox !== 0,
      icon: iconWidth > 0 ?
        { source: formsPaint.imageCanvas(pixels, iconWidth, iconHeight), width: iconWidth, height: iconHeight } : null
    }, () => {
      if (!f.modal) _forms_web_push([f.codes.events.close]);
    });
    if (!ok) return 0;
    _forms_web_fit();
    // A turned phone or a resized window: fitted again, drawn again.
    const refit = () => {
      if (_forms_web_fit()) _forms_web_push([f.codes.events.redraw]);
    };
    window.addEventListener('resize', refit);
    f.listeners.push([window, 'resize', refit]);
    return 1;
  },

  // Fits the window to the viewport (page_paint.js), the accessibility
  // mirror with it. Returns whether the backing store changed (and so was cleared).
  forms_web_fit__deps: ['forms_web_place_mirror'],
  forms_web_fit: function () {
    const changed = formsPaint.fit(Module.forms);
    _forms_web_place_mirror();
    return changed;
  },

  forms_web_show_window__deps: ['forms_web_place_mirror'],
  forms_web_show_window: function () {
    formsPaint.showWindow(Module.forms);
    _forms_web_place_mirror();
  },

  // Where the frame's top-left asks to be, in CSS pixels at its own size.
  forms_web_place_window__deps: ['forms_web_fit', 'forms_web_push'],
  forms_web_place_window: function (x, y) {
    const f = Module.forms;
    f.at = [x, y];
    if (_forms_web_fit()) _forms_web_push([f.codes.events.redraw]);
  },

  // The program's loop, run from here on by the page whenever input is
  // queued (and at once for what came while the first frame was drawn). A
  // program that fails there stops with the page's message, as one that
  // fails to start does.
  forms_web_run_loop: function () {
    const f = Module.forms;
    const loop = () => {
      f.wake = null;
      try {
        do _forms_web_take_input(); while (f.looping && f.queue.length > 0);
      } catch (e) {
        f.looping = false;
        if (e !== 'unwind' && !ABORT && Module.onAbort) Module.onAbort(e);
        return;
      }
      if (f.looping) f.wake = loop;
    };
    f.looping = !!f.canvas;
    if (f.looping) f.wake = loop;
    if (f.looping && f.queue.length > 0) loop();
  },

  forms_web_abandon: function () {
    const f = Module.forms;
    if (f.media && f.media.stop) f.media.stop();
    f.media = null;
    for (const l of f.listeners) l[0].removeEventListener(l[1], l[2]);
    f.listeners = [];
    f.queue.length = 0;
    f.wake = null;
    f.looping = false;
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
    f.looping = false;
    f.wake = null;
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

  // The page's file name, as a program's file name stands for the program:
  // its UTF-8 bytes, cut to fit `size` with the terminating zero (written
  // here, not by a helper of the toolchain's, whose set differs by version).
  forms_web_page_name: function (out, size) {
    const name = decodeURIComponent(location.pathname.split('/').pop() || 'index.html');
    const bytes = new TextEncoder().encode(name).subarray(0, size - 1);
    HEAPU8.set(bytes, out);
    HEAPU8[out + bytes.length] = 0;
  }
});
