// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Where the time of a page's first tap goes, from the tap being given to its
// answer, in each engine (run through web_tap.sh). Each page is loaded fresh
// through the browser tests' drivers (tests/web/engines.js) with a probe put
// in before its own scripts; once the page's timeline has its first
// contentful paint, a click (a tap in a touch view) is given at the middle of
// the normal cow's photograph (quorvana) or of "Sim" (zembrilo), as
// bench/web_limits.js gives it. The probe notes performance.now() as each of
// these is reached, by watching what the page does, not by any mark of its
// own:
//   - start-up, for reference: on screen (first contentful paint),
//     WebAssembly compiled, instantiated, the program's first frame;
//   - the sounds' file (quorvana.media): asked for, its response, its last
//     byte (resource timing), its first and last piece handed to the program
//     (Module.laterMedia's callbacks);
//   - the tap: given (this process's clock, in the page's), the press and the
//     release handed to the page (window's capture listeners), each taken by
//     the program's loop (the queue's head when the program asks for its
//     next input);
//   - the sound: the audio context made (its constructor returned), running
//     (its state), the sound's buffer made, the sound started; or, in
//     zembrilo, the program ended (the body's data-exit-code): the answer.
// It also sums, from the first frame to the answer, the time in the page's
// pointer listeners (pointerdown, pointerup), in the audio context's
// constructor and resume(), in the program's loop (each round the page runs
// it, and the rounds' count), and in the program's audio calls to the page.
// Prints each stage's median and quartiles (ms from the start of
// navigation) and each sum's (ms), per site, the sites' loads alternating.
// SITES: space-separated name=folder pairs under the served root (default
// "site=site"); PROGRAMS the pages (default "quorvana zembrilo"); VIEW the
// viewport, WIDTHxHEIGHTxDPR (default 1366x768x1; a DPR above 1 taps); EACH
// set: each load's figures too.
'use strict';

const { RUNS, WIDTH, HEIGHT, DPR, sitesInTurn, printStages } = require('./web_sites');
const FACTS = require(process.env.PRODUCT_FACTS);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Where the tap goes, in the window's client pixels, and the client size.
const middleOf = ([x, y, w, h]) => [x + Math.floor(w / 2), y + Math.floor(h / 2)];
const TARGET = {
  quorvana: { at: middleOf(FACTS.quorvana.controls.Picture1.rect), client: [473, 294] },
  zembrilo: { at: middleOf(FACTS.zembrilo.controls.btnSim.rect), client: [507, 181] }
};

// In the page, before its scripts.
function probe() {
  const stages = {};
  const spent = {};
  window.__tap = { stages, spent };
  const now = () => performance.now();
  const note = (name) => {
    if (!(name in stages)) stages[name] = now();
  };
  // Sums count from the program's first frame to the answer.
  const counting = () => 'first frame' in stages && !('answered' in stages);
  const add = (name, ms) => {
    if (counting()) spent[name] = (spent[name] || 0) + ms;
  };
  const timed = (name, fn) => function (...args) {
    const t0 = now();
    try {
      return fn.apply(this, args);
    } finally {
      add(name, now() - t0);
    }
  };
  const answered = () => note('answered');

  // The engine hands the page the press and the release: the first
  // listeners of each, on the window in its capture phase; the time in the
  // page's own pointer listeners.
  addEventListener('pointerdown', () => note('press handed'), true);
  addEventListener('pointerup', () => note('release handed'), true);
  const wrapped = new WeakMap();
  const add0 = EventTarget.prototype.addEventListener;
  const remove0 = EventTarget.prototype.removeEventListener;
  const pointer = (type) => type === 'pointerdown' || type === 'pointerup';
  EventTarget.prototype.addEventListener = function (type, fn, ...rest) {
    if (!pointer(type) || typeof fn !== 'function') return add0.call(this, type, fn, ...rest);
    if (!wrapped.has(fn)) wrapped.set(fn, timed(`page: ${type} listeners`, fn));
    return add0.call(this, type, wrapped.get(fn), ...rest);
  };
  EventTarget.prototype.removeEventListener = function (type, fn, ...rest) {
    return remove0.call(this, type, (fn && wrapped.get(fn)) || fn, ...rest);
  };

  // The audio context: made, resumed, running.
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Context = window[name];
    if (typeof Context !== 'function') continue;
    const Made = function (...args) {
      note('audio context asked');
      const t0 = now();
      const context = new Context(...args);
      add('page: new AudioContext', now() - t0);
      note('audio context made');
      const running = () => { if (context.state === 'running') note('audio running'); };
      running();
      context.addEventListener('statechange', running);
      return context;
    };
    Made.prototype = Context.prototype;
    window[name] = Made;
    const resume = Context.prototype.resume;
    Context.prototype.resume = timed('page: AudioContext.resume', function (...args) {
      note('audio resume asked');
      return resume.apply(this, args);
    });
  }
  if (typeof AudioBufferSourceNode !== 'undefined') {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      note('sound started');
      answered();
      const t0 = now();
      try {
        return start.apply(this, args);
      } finally {
        spent['page: the sound\'s start()'] = now() - t0;
      }
    };
  }
  new MutationObserver(() => {
    if (document.body && 'exitCode' in document.body.dataset) {
      note('program ended');
      answered();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-exit-code'] });

  // The sounds' file: asked for and its response (fetch), its pieces as the
  // page hands them to the program (Module.laterMedia's callbacks).
  const fetched = window.fetch;
  window.fetch = function (url, ...rest) {
    const media = /\.media(\?|$)/.test(String(url));
    if (media) note('media asked');
    const got = fetched.call(this, url, ...rest);
    if (media) got.then(() => note('media response'), () => {});
    return got;
  };
  const watch = (object, name, then) => {
    let value;
    Object.defineProperty(object, name, {
      configurable: true,
      get: () => value,
      set: (v) => {
        value = then(v);
      }
    });
  };
  watch(window, 'Module', (m) => {
    if (!m || typeof m !== 'object') return m;
    if (typeof m.laterMedia === 'function') {
      const later = m.laterMedia;
      m.laterMedia = (bytes, ended) => later((chunk) => {
        note('media first piece handed');
        bytes(chunk);
        stages['media last piece handed'] = now();
      }, (ok) => {
        note('media ended handed');
        ended(ok);
      });
    }
    // The loop's rounds, each time the page runs it.
    watch(m, 'forms', (forms) => {
      if (forms && typeof forms === 'object') {
        watch(forms, 'wake', (fn) => (typeof fn !== 'function' ? fn : function (...args) {
          const counted = counting();
          const released = 'release taken' in stages;
          const t0 = now();
          try {
            return fn.apply(this, args);
          } finally {
            const took = now() - t0;
            if (counted) {
              spent['program: loop rounds (count)'] = (spent['program: loop rounds (count)'] || 0) + 1;
              spent['program: loop'] = (spent['program: loop'] || 0) + took;
              if (!released && 'release taken' in stages) spent['program: the release\'s round'] = took;
            }
          }
        }));
      }
      return forms;
    });
    return m;
  });

  // The program's calls to the page: the queue's head as the program takes
  // it, and its audio calls.
  const W = window.WebAssembly;
  const instantiate = W.instantiate;
  const audio = ['_forms_web_audio_ready', '_forms_web_make_buffer', '_forms_web_start_buffer'];
  W.instantiate = function (module, imports) {
    for (const space of Object.values(imports || {})) {
      for (const [key, fn] of Object.entries(space)) {
        if (typeof fn !== 'function') continue;
        if (fn.name === '_forms_web_next_input') {
          space[key] = function (...args) {
            const f = window.Module && Module.forms;
            const head = f && f.queue[0];
            if (head && head[0] === f.codes.events.down) note('press taken');
            if (head && head[0] === f.codes.events.up) note('release taken');
            return fn.apply(this, args);
          };
        } else if (fn.name === '_forms_web_make_buffer') {
          space[key] = timed('program: forms_web_make_buffer', function (...args) {
            const r = fn.apply(this, args);
            note('buffer made');
            return r;
          });
        } else if (audio.includes(fn.name)) {
          space[key] = timed(`program: ${fn.name.slice(1)}`, fn);
        }
      }
    }
    return instantiate.call(this, module, imports).then((r) => {
      note('instantiated');
      return r;
    });
  };
  document.addEventListener('forms-first-frame', () => {
    note('first frame');
    const at = (re, stage, key) => {
      const e = performance.getEntriesByType('resource').find((x) => re.test(x.name));
      if (e && e[key] > 0) stages[stage] = e[key];
    };
    // The sounds' file is in by the answer, or later: looked at again then.
    window.__tap.resources = () => {
      at(/\.wasm(\?|$)/, 'wasm last byte', 'responseEnd');
      at(/\.media(\?|$)/, 'media first byte', 'responseStart');
      at(/\.media(\?|$)/, 'media last byte', 'responseEnd');
    };
  });
}

// What the page has reached, and where on the page (CSS pixels) the client
// pixel `at` of its window is.
function state({ at: [x, y], client: [cw, ch] }) {
  const t = window.__tap;
  if (!t) return null;
  if (t.resources) t.resources();
  const paint = performance.getEntriesByName('first-contentful-paint')[0];
  if (paint) t.stages['on screen'] = paint.startTime;
  const c = document.querySelector('canvas.forms-window');
  let point = null;
  if (c) {
    const r = c.getBoundingClientRect();
    point = [r.left + ((x + 0.5) * r.width) / cw, r.top + ((y + 0.5) * r.height) / ch];
  }
  return { stages: t.stages, spent: t.spent, point, origin: performance.timeOrigin };
}

async function tapOf(browser, url, target) {
  const page = await browser.open(url, { width: WIDTH, height: HEIGHT, dpr: DPR, touch: DPR > 1, before: probe,
    waitForFrame: false, waitForLoad: false });
  try {
    let given = null;
    for (let i = 0; i < 4000; ++i) {
      const s = await page.evaluate(state, target).catch(() => null);  // a page on its way in answers nothing
      if (s && s.stages['on screen'] !== undefined && s.point && given === null) {
        given = performance.timeOrigin + performance.now() - s.origin;
        await (DPR > 1 ? page.tap : page.click)(...s.point);
      }
      if (s && s.stages.answered !== undefined) {
        // The sounds' last byte, if it came later, and the audio context
        // running, which a sound started on a suspended one waits for.
        let last = s;
        for (let k = 0; k < 40; ++k) {
          await sleep(50);
          last = await page.evaluate(state, target);
          if (last.stages['program ended'] !== undefined || last.stages['audio running'] !== undefined) break;
        }
        return { ...last.stages, ...last.spent, 'tap given': given };
      }
      await sleep(i < 400 ? 5 : 25);
    }
    throw new Error(`no answer to the tap on ${url} in ${browser.name}`);
  } finally {
    await page.close();
  }
}

const ORDER = ['on screen', 'wasm last byte', 'instantiated', 'media asked', 'media response', 'media first byte',
  'media first piece handed', 'first frame', 'tap given', 'press handed', 'audio context asked', 'audio context made',
  'audio resume asked', 'press taken', 'release handed', 'release taken', 'media last byte',
  'media last piece handed', 'media ended handed', 'buffer made', 'audio running', 'sound started',
  'program ended', 'answered'];

function report(engineName, program, runs) {
  console.log(`${engineName}: ${program}: ms from navigation start, median [quartiles] of ${RUNS} alternating` +
    ` fresh loads at ${WIDTH} × ${HEIGHT} × ${DPR}, a tap given at the first contentful paint`);
  printStages(runs, ORDER, 40);
}

async function tapIn(browser, url, program, site) {
  const got = await tapOf(browser, url, TARGET[program]);
  if (process.env.EACH && site) console.log(browser.name, program, site, JSON.stringify(got));
  return got;
}

sitesInTurn(tapIn, report).catch((e) => {
  console.error(e);
  process.exit(1);
});
