// The page side of web_platform.cpp: the window's canvas, the clock, the
// viewport. Module.forms holds the state every service of the backend shares.
mergeInto(LibraryManager.library, {
  forms_web_start: function () {
    const probe = document.createElement('canvas');
    if (!probe.getContext || !probe.getContext('2d')) return 0;
    Module.forms = {
      canvas: null, ctx: null, scale: 1, queue: [], wake: null, modal: false, listeners: [],
      images: new Map(), measure: null, audio: null, source: null, buffers: new Map(), unlockAudio: null,
      firstFrame: undefined
    };
    return 1;
  },

  // A canvas of the client size in CSS pixels; its backing store is scaled
  // by the device-pixel ratio rounded to a whole number, so it stays crisp.
  forms_web_open_window__deps: ['forms_web_size_canvas'],
  forms_web_open_window: function (title, width, height) {
    const f = Module.forms;
    const c = document.createElement('canvas');
    const ctx = c.getContext('2d', { alpha: false });
    if (!ctx) return 0;
    f.scale = Math.max(1, Math.round(window.devicePixelRatio || 1));
    c.className = 'forms-window';
    c.style.cssText = 'position:absolute;left:16px;top:16px;visibility:hidden;touch-action:none';
    f.canvas = c;
    f.ctx = ctx;
    _forms_web_size_canvas(width, height);
    document.title = UTF8ToString(title);
    document.body.appendChild(c);
    return 1;
  },

  forms_web_size_canvas: function (width, height) {
    const f = Module.forms;
    f.canvas.width = width * f.scale;
    f.canvas.height = height * f.scale;
    f.canvas.style.width = width + 'px';
    f.canvas.style.height = height + 'px';
    f.ctx.setTransform(f.scale, 0, 0, f.scale, 0, 0);
    f.ctx.imageSmoothingEnabled = false;
  },

  forms_web_show_window: function () {
    Module.forms.canvas.style.visibility = 'visible';
  },

  forms_web_place_window: function (x, y) {
    const s = Module.forms.canvas.style;
    s.left = x + 'px';
    s.top = y + 'px';
  },

  // A closed window leaves nothing on the page.
  forms_web_close_window: function (exitCode) {
    const f = Module.forms;
    if (f.canvas) f.canvas.remove();
    f.canvas = null;
    f.ctx = null;
    document.body.dataset.exitCode = exitCode;
    document.dispatchEvent(new CustomEvent('forms-window-closed', { detail: exitCode }));
  },

  // Marks the first frame on screen, for start-up timing.
  forms_web_frame_drawn: function () {
    const f = Module.forms;
    if (f.firstFrame !== undefined) return;
    f.firstFrame = performance.now();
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
