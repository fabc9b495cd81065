// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Where a page's start-up time goes, stage by stage, in each engine (run
// through web_stages.sh). A probe put in the page before its own scripts
// (the test drivers' `before`, tests/web/engines.js) notes performance.now()
// as each stage is reached, by watching what the page does, not by any mark
// of its own: the page's bytes all in (navigation timing), its first script
// run (formsPaint defined), the page parsed (DOMContentLoaded), the still's
// sprite loaded, the program's script run (formsProgram defined), the faces
// asked for and made (FontFace),
// the still drawn (its event) and painted (the next animation frame), the
// first contentful paint, the WebAssembly asked for (fetch), its request as
// the network saw it (resource timing: connected, sent, first and last byte),
// the fetch's response handed to the page, compiled (compileStreaming or
// compile), instantiated, the program's first call to the runtime's imports,
// its main reached (Module.forms, made by its first call to the page), its
// window opened, its first paint begun and its first frame (its event). It
// also sums the time spent in the page's drawing (formsPaint and the 2D
// context's calls), before the program's main and after it, and in the
// program's calls to the page (each, and all): what is left of the program's time from main
// to its first frame is its own WebAssembly's. Each page is loaded fresh in
// turn with the others (alternating, each round in another order), in one
// engine after another; prints each stage's median and quartiles (ms from the
// start of navigation) and each sum's (ms).
// SITES: space-separated name=folder pairs under the served root (default
// "site=site"), to compare builds stage by stage in the same run; PROGRAMS
// the pages (default "quorvana zembrilo"); VIEW the viewport, WIDTHxHEIGHTxDPR
// (default 1366x768x1).
'use strict';

const { RUNS, WIDTH, HEIGHT, DPR, sitesInTurn, printStages } = require('./web_sites');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// In the page, before its scripts: notes each stage once, in window.__stages.
function probe() {
  const stages = (window.__stages = {});
  const note = (name) => {
    if (!(name in stages)) stages[name] = performance.now();
  };
  const watch = (object, name, stage, then) => {
    let value;
    Object.defineProperty(object, name, {
      configurable: true,
      get: () => value,
      set: (v) => {
        note(stage);
        value = v;
        if (then && v && typeof v === 'object') then(v);
      }
    });
  };
  // Time spent in the page's drawing calls, before the program's main and
  // after it, up to its first frame.
  const spent = (window.__spent = {});
  const timed = (object, name, label) => {
    const fn = object[name];
    if (typeof fn !== 'function') return;
    object[name] = function (...args) {
      const t0 = performance.now();
      try {
        return fn.apply(this, args);
      } finally {
        if (!('first frame' in stages)) {
          const key = `${'main reached' in stages ? 'program' : 'page'}: ${label}`;
          spent[key] = (spent[key] || 0) + performance.now() - t0;
        }
      }
    };
  };
  const C2D = window.CanvasRenderingContext2D && CanvasRenderingContext2D.prototype;
  if (C2D) for (const n of ['putImageData', 'createImageData', 'drawImage', 'fillText', 'fillRect', 'measureText']) timed(C2D, n, n);
  timed(HTMLCanvasElement.prototype, 'getContext', 'getContext');
  // The page's own bytes (the faces', the still's pictures') from base64.
  timed(Uint8Array, 'fromBase64', 'Uint8Array.fromBase64');
  timed(window, 'atob', 'atob');
  watch(window, 'formsPaint', 'paint script', (paint) => {
    for (const n of Object.keys(paint)) timed(paint, n, `formsPaint.${n}`);
  });
  watch(window, 'formsProgram', 'program script');
  watch(window, 'Module', 'program started', (m) => watch(m, 'forms', 'main reached'));
  const Face = window.FontFace;
  if (Face) {
    window.FontFace = function (...args) {
      note('faces asked');
      const face = new Face(...args);
      const load = face.load.bind(face);
      face.load = () => load().then((f) => {
        stages['faces made'] = performance.now();
        return f;
      });
      return face;
    };
    window.FontFace.prototype = Face.prototype;
  }
  const fetched = window.fetch;
  window.fetch = function (url, ...rest) {
    const wasm = /\.wasm(\?|$)/.test(String(url));
    if (wasm) note('wasm asked');
    const got = fetched.call(this, url, ...rest);
    if (wasm) got.then(() => note('wasm response'), () => {});
    return got;
  };
  const W = window.WebAssembly;
  const after = (name, fn) => function (...args) {
    return fn.apply(this, args).then((r) => {
      note(name);
      return r;
    });
  };
  if (W.compileStreaming) W.compileStreaming = after('compiled', W.compileStreaming);
  W.compile = after('compiled', W.compile);
  // The program's calls to the page: when it first opened its window and
  // began to paint, and the time it spent in the page up to its first frame
  // (the rest of its time from main is its own WebAssembly's).
  const named = { _forms_web_open_window: 'window opened', _forms_web_begin_paint: 'paint begun' };
  const instantiate = after('instantiated', W.instantiate);
  W.instantiate = function (module, imports) {
    for (const space of Object.values(imports || {})) {
      for (const [key, fn] of Object.entries(space)) {
        if (typeof fn !== 'function') continue;
        if (!/^_forms_web_/.test(fn.name)) {
          space[key] = function (...args) {
            note('runtime called');
            return fn.apply(this, args);
          };
          continue;
        }
        const stage = named[fn.name];
        space[key] = function (...args) {
          if (stage) note(stage);
          const t0 = performance.now();
          try {
            return fn.apply(this, args);
          } finally {
            if (!('first frame' in stages) || fn.name === '_forms_web_frame_drawn') {
              const took = performance.now() - t0;
              spent['program: all page calls'] = (spent['program: all page calls'] || 0) + took;
              const each = `program: ${fn.name.slice(1)}`;
              spent[each] = (spent[each] || 0) + took;
            }
          }
        };
      }
    }
    return instantiate.call(this, module, imports);
  };
  // The page's own bytes all in and parsed, and its still's sprite (an image
  // of the page) loaded: Firefox and WebKitGTK tell of the sprite only once
  // the page is parsed.
  document.addEventListener('DOMContentLoaded', () => note('page parsed'));
  document.addEventListener('load', (e) => { if (e.target && e.target.id === 'forms-sprite') note('sprite loaded'); },
    true);
  document.addEventListener('forms-still', () => {
    note('still drawn');
    requestAnimationFrame(() => note('still painted'));
  });
  // The WebAssembly's request as the network saw it (resource timing).
  document.addEventListener('forms-first-frame', () => {
    note('first frame');
    const navigation = performance.getEntriesByType('navigation')[0];
    if (navigation && navigation.responseEnd > 0) stages['page received'] = navigation.responseEnd;
    const entry = performance.getEntriesByType('resource').find((e) => /\.wasm(\?|$)/.test(e.name));
    if (!entry) return;
    const at = { 'wasm connected': entry.connectEnd, 'wasm request sent': entry.requestStart,
      'wasm first byte': entry.responseStart, 'wasm last byte': entry.responseEnd };
    for (const [k, v] of Object.entries(at)) if (v > 0) stages[k] = v;
  });
  if (window.PerformanceObserver) {
    try {
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (e.name === 'first-contentful-paint') stages['on screen'] = e.startTime;
      }).observe({ type: 'paint', buffered: true });
    } catch (e) {
      /* no paint timing */
    }
  }
}

const ORDER = ['page received', 'paint script', 'faces asked', 'faces made', 'page parsed', 'sprite loaded',
  'still drawn', 'program script', 'wasm asked',
  'still painted', 'on screen', 'wasm connected', 'wasm request sent', 'wasm first byte', 'wasm response',
  'wasm last byte', 'compiled', 'program started', 'instantiated', 'runtime called', 'main reached',
  'window opened', 'paint begun', 'first frame'];

async function stagesOf(browser, url) {
  const page = await browser.open(url, { width: WIDTH, height: HEIGHT, dpr: DPR, waitForFrame: false, before: probe });
  try {
    for (let i = 0; i < 150; ++i) {
      await sleep(100);
      const s = await page.evaluate(() => Object.assign({}, window.__stages || {}, window.__spent || {}));
      // The first contentful paint is told a moment after it happens.
      if (s['first frame'] !== undefined && (s['on screen'] !== undefined || i > 20)) return s;
    }
    throw new Error(`no first frame on ${url} in ${browser.name}`);
  } finally {
    await page.close();
  }
}

function report(engineName, program, runs) {
  console.log(`${engineName}: ${program}: ms from navigation start, median [quartiles] of ${RUNS} alternating` +
    ` fresh loads at ${WIDTH} × ${HEIGHT} × ${DPR}`);
  printStages(runs, ORDER, 36);
}

sitesInTurn((browser, url) => stagesOf(browser, url), report).catch((e) => {
  console.error(e);
  process.exit(1);
});
