// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Each page against the least its pixels and its code can take (run through
// web_pages.sh): for every setting (engine, viewport, link), both reference
// pages are first made from the live page in that engine and view
// (web_references.js), then the page, its same-pixels page and its
// code-ready page are loaded fresh in turn, RUNS rounds, each round in
// another order. Per load, from the start of navigation:
//   - window on screen: the page's first contentful paint, which all three
//     engines report (Chromium, Firefox ESR and WebKitGTK alike), read from
//     the page's timeline; nothing on these pages is contentful before the
//     window or its picture;
//   - first tap answered (the page only): the moment the engine tells of the
//     first contentful paint, a click (a tap in a touch view) is given at the
//     middle of the normal cow's photograph (quorvana) or of "Sim"
//     (zembrilo), where the live window has it; answered is when the page
//     started a sound on Web Audio, or said the program ended (its body's
//     data-exit-code), recorded in the page by a script that runs before the
//     page's own. Chromium tells of the paint through DevTools' lifecycle
//     event, the others' page timeline is polled through their WebDriver:
//     both are told on the page's main thread, so when the page's start-up
//     work holds that thread past the paint the press is given when it lets
//     go ("given at"). A press given at the paint itself could be taken in a
//     gap between the start-up's tasks, sooner: that is not measured here;
//   - the program's first frame ("forms-first-frame"), and the code-ready
//     page's "code-ready" mark;
//   - in Chromium, the bytes received before the window was on screen and
//     before the tap was answered (DevTools' network events, as sent).
// Printed: medians with quartiles of each, and the ratios per round: window
// on screen ÷ the same-pixels page's, first tap answered ÷ the code-ready
// page's code ready, bytes ÷ the same-pixels page's.
'use strict';
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { FLAGS } = require('./web_load');
const { engine } = require('../tests/web/engines');
const { PROGRAMS, writeReferences } = require('./web_references');
const { inTurn } = require('./web_sites');

const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 21);
const REFS = process.env.REFERENCES;  // the served folder the reference pages go to, under /refs
const FACTS = require(process.env.PRODUCT_FACTS);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const DESKTOP = { width: 1366, height: 768, dpr: 1, touch: false };
const PHONE = { width: 390, height: 844, dpr: 3, touch: true };
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const SETTINGS = [
  { name: 'chromium', engine: 'chromium', view: DESKTOP },
  { name: 'chromium-phone', engine: 'chromium', view: PHONE },
  { name: 'chromium-phone-throttled', engine: 'chromium', view: PHONE, throttled: true },
  { name: 'firefox', engine: 'firefox', view: DESKTOP },
  { name: 'webkit', engine: 'webkit', view: DESKTOP }
];
// Where the first tap goes, in the window's client pixels, and its client size.
const middleOf = ([x, y, w, h]) => [x + Math.floor(w / 2), y + Math.floor(h / 2)];
const TARGET = {
  quorvana: { at: middleOf(FACTS.quorvana.controls.Picture1.rect), client: [473, 294] },
  zembrilo: { at: middleOf(FACTS.zembrilo.controls.btnSim.rect), client: [507, 181] }
};

// Before the page's scripts: when it first started a sound, or said the
// program ended, and when the first press and release came.
function recordAnswer() {
  window.__answer = { at: null, pressed: null, released: null };
  const answered = () => { if (window.__answer.at === null) window.__answer.at = performance.now(); };
  if (typeof AudioBufferSourceNode !== 'undefined') {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      answered();
      return start.apply(this, args);
    };
  }
  new MutationObserver(() => { if (document.body && 'exitCode' in document.body.dataset) answered(); })
    .observe(document, { subtree: true, attributes: true, attributeFilter: ['data-exit-code'] });
  const first = (key) => () => { if (window.__answer[key] === null) window.__answer[key] = performance.now(); };
  addEventListener('pointerdown', first('pressed'), true);
  addEventListener('pointerup', first('released'), true);
}

// What the page has reached (ms from the start of navigation, or null), and
// where on the page (CSS pixels) the client pixel `at` of its window is.
function probe({ at: [x, y], client: [cw, ch], file }) {
  if (!location.pathname.endsWith(file)) return null;
  const time = (n) => { const e = performance.getEntriesByName(n)[0]; return e ? e.startTime : null; };
  const c = document.querySelector('canvas.forms-window');
  let point = null;
  if (c) {
    const r = c.getBoundingClientRect();
    point = [r.left + ((x + 0.5) * r.width) / cw, r.top + ((y + 0.5) * r.height) / ch];
  }
  const answer = window.__answer || {};
  return { shown: time('first-contentful-paint'), frame: time('forms-first-frame'), ready: time('code-ready'),
    answered: answer.at, pressed: answer.pressed, released: answer.released, point, origin: performance.timeOrigin };
}

// One load on an opened page: polls until the window is on screen, then
// presses the target where the live window has it (the page itself only),
// then waits for what the kind of page marks last. `press(x, y)` gives the
// press (none: it is given otherwise).
async function follow(evaluate, press, kind, target) {
  const done = { page: (t) => t.frame !== null && t.answered !== null, same: () => true, code: (t) => t.ready !== null };
  let t = null;
  let pressed = !press;
  let given = null;
  for (let i = 0; i < 4000; ++i) {
    t = await evaluate(probe, target).catch(() => null);  // a page on its way in answers nothing
    if (t && t.shown !== null) {
      if (kind === 'page' && !pressed) {
        given = performance.timeOrigin + performance.now() - t.origin;  // this process's wall clock, as the page's
        await press(...target.point);
        pressed = true;
      }
      if (done[kind](t)) return { ...t, given };
    }
    await sleep(i < 400 ? 5 : 25);
  }
  throw new Error(`${kind} page: not all there: ${JSON.stringify(t)}`);
}

// Chromium, through its DevTools protocol: a fresh context per load, the
// throttling where asked, and the bytes received (encoded, as sent) by time.
function chromiumSetting(setting) {
  let launched = null;
  return {
    async load(url, kind, target) {
      if (!launched) launched = chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
      const browser = await launched;
      const v = setting.view;
      const context = await browser.newContext({ viewport: { width: v.width, height: v.height }, deviceScaleFactor: v.dpr,
        hasTouch: v.touch, isMobile: v.touch });
      try {
        const page = await context.newPage();
        await page.addInitScript(recordAnswer);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        if (setting.throttled) {
          await cdp.send('Network.emulateNetworkConditions', LINK);
          await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        }
        const received = [];  // [monotonic s, bytes]
        let clock = null;     // wall ms − monotonic ms, from the page's own request
        cdp.on('Network.requestWillBeSent', (e) => { if (clock === null) clock = e.wallTime * 1000 - e.timestamp * 1000; });
        const sizes = new Map();
        cdp.on('Network.dataReceived', (e) => {
          received.push([e.timestamp, e.encodedDataLength]);
          sizes.set(e.requestId, (sizes.get(e.requestId) || 0) + e.encodedDataLength);
        });
        // What the data events did not count (headers; everything, where
        // the body came in one piece), at the end of its response.
        cdp.on('Network.loadingFinished', (e) => received.push([e.timestamp, e.encodedDataLength - (sizes.get(e.requestId) || 0)]));
        // The press is given when the browser tells of the first contentful
        // paint, at the point the live window had there: asking the page
        // would wait for its thread, which the page's start-up work holds.
        let given = null;
        if (kind === 'page') {
          await cdp.send('Page.enable');
          await cdp.send('Page.setLifecycleEventsEnabled', { enabled: true });
          cdp.on('Page.lifecycleEvent', (e) => {
            if (e.name !== 'firstContentfulPaint' || given !== null) return;
            given = performance.timeOrigin + performance.now();  // this process's wall clock, as the page's
            const [x, y] = target.point;
            (v.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)).catch(() => {});
          });
        }
        await page.goto(url, { waitUntil: 'commit' });
        const t = await follow((fn, arg) => page.evaluate(fn, arg), null, kind, target);
        await sleep(150);  // the network events up to now
        const origin = await page.evaluate(() => performance.timeOrigin);
        t.given = given === null ? null : given - origin;
        const bytesBy = (ms) => (ms === null ? null : received.filter(([s]) => s * 1000 + clock <= origin + ms)
          .reduce((sum, [, n]) => sum + n, 0));
        return { ...t, bytesShown: bytesBy(t.shown), bytesAnswered: bytesBy(t.answered), bytesReady: bytesBy(t.ready) };
      } finally {
        await context.close();
      }
    },
    async references(program, dir, wasmUrl, target) {
      const browser = engine('chromium');
      try {
        const live = await browser.open(`${BASE}/site/${program}.html`, setting.view);
        const { point } = await live.evaluate(probe, { ...target, file: `${program}.html` });
        return { ...(await writeReferences(live, program, dir, wasmUrl)), point };
      } finally {
        await browser.quit();
      }
    },
    async quit() {
      if (launched) await (await launched).close();
      launched = null;
    }
  };
}

// Firefox ESR and WebKitGTK, through the browser tests' drivers: a fresh
// context (Firefox) or a fresh browser (WebKitGTK) per load.
function driverSetting(setting) {
  const browser = engine(setting.engine);
  return {
    async load(url, kind, target) {
      const page = await browser.open(url, { ...setting.view, before: recordAnswer, waitForFrame: false,
        waitForLoad: false });
      try {
        const press = setting.view.touch ? page.tap : page.click;
        return await follow(page.evaluate, press, kind, target);
      } finally {
        await page.close();
      }
    },
    async references(program, dir, wasmUrl, target) {
      const live = await browser.open(`${BASE}/site/${program}.html`, setting.view);
      try {
        const { point } = await live.evaluate(probe, { ...target, file: `${program}.html` });
        return { ...(await writeReferences(live, program, dir, wasmUrl)), point };
      } finally {
        await live.close();
      }
    },
    quit: () => browser.quit()
  };
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
// Median and quartiles (nearest rank) of the numbers there are.
function spread(xs) {
  const s = sorted(xs.filter((x) => x !== null && Number.isFinite(x)));
  if (!s.length) return null;
  const rank = (q) => s[Math.round(q * (s.length - 1))];
  return { median: rank(0.5), low: rank(0.25), high: rank(0.75) };
}
const fmt = (xs, digits) => {
  const q = spread(xs);
  return q ? `${q.median.toFixed(digits)} (${q.low.toFixed(digits)}–${q.high.toFixed(digits)})` : 'none';
};

async function measure(setting, program) {
  const driver = setting.engine === 'chromium' ? chromiumSetting(setting) : driverSetting(setting);
  try {
    const dir = path.join(REFS, setting.name);
    const made = await driver.references(program, dir, `/site/${program}.wasm`, TARGET[program]);
    const urls = {
      page: `${BASE}/site/${program}.html`,
      same: `${BASE}/refs/${setting.name}/${program}-same-pixels.html`,
      code: `${BASE}/refs/${setting.name}/${program}-code-ready.html`
    };
    const target = { ...TARGET[program], point: made.point };
    await driver.load(urls.same, 'same', { ...target, file: path.basename(urls.same) });  // the engine started, not measured
    const runs = { page: [], same: [], code: [] };
    for (let i = 0; i < RUNS; ++i) {
      for (const kind of inTurn(Object.keys(urls), i)) {
        runs[kind].push(await driver.load(urls[kind], kind, { ...target, file: path.basename(urls[kind]) }));
      }
    }
    report(setting, program, made, runs);
  } finally {
    await driver.quit();
  }
}

function report(setting, program, made, runs) {
  const v = setting.view;
  const of = (kind, key) => runs[kind].map((t) => t[key]);
  const ratio = (a, b) => a.map((x, i) => (x === null || b[i] === null ? null : x / b[i]));
  const where = `${setting.name} ${v.width}×${v.height}×${v.dpr}${setting.throttled ? ', throttled' : ''}: ${program}`;
  const say = (text) => console.log(`${where}: ${text}`);
  say(`window on screen ${fmt(of('page', 'shown'), 0)} ms, same-pixels page ${fmt(of('same', 'shown'), 0)} ms;` +
    ` ÷ same-pixels ${fmt(ratio(of('page', 'shown'), of('same', 'shown')), 2)}`);
  say(`first tap answered ${fmt(of('page', 'answered'), 0)} ms (given at ${fmt(of('page', 'given'), 0)} ms, its press` +
    ` taken at ${fmt(of('page', 'pressed'), 0)} ms, its release at ${fmt(of('page', 'released'), 0)} ms);` +
    ` code ready ${fmt(of('code', 'ready'), 0)} ms; ÷ code ready ${fmt(ratio(of('page', 'answered'), of('code', 'ready')), 2)}`);
  say(`program's first frame ${fmt(of('page', 'frame'), 0)} ms; ÷ code ready` +
    ` ${fmt(ratio(of('page', 'frame'), of('code', 'ready')), 2)}; code-ready page on screen ${fmt(of('code', 'shown'), 0)} ms`);
  if (setting.engine === 'chromium') {
    say(`bytes before on screen ${fmt(of('page', 'bytesShown'), 0)}, same-pixels page ${fmt(of('same', 'bytesShown'), 0)};` +
      ` ÷ same-pixels ${fmt(ratio(of('page', 'bytesShown'), of('same', 'bytesShown')), 2)}; before the tap answered` +
      ` ${fmt(of('page', 'bytesAnswered'), 0)}, code-ready page before code ready ${fmt(of('code', 'bytesReady'), 0)}`);
  }
  say(`window's picture ${made.area.width}×${made.area.height} device pixels at ${made.area.x},${made.area.y},` +
    ` ${made.webpBytes} bytes of lossless WebP (medians and quartiles of ${RUNS} alternating fresh loads)`);
}

async function main() {
  const names = (process.env.SETTINGS || SETTINGS.map((s) => s.name).join(' ')).split(/[\s,]+/).filter(Boolean);
  for (const n of names) if (!SETTINGS.some((s) => s.name === n)) throw new Error(`unknown setting ${n}`);
  console.log(`load average at the start: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  for (const setting of SETTINGS.filter((s) => names.includes(s.name))) {
    for (const program of PROGRAMS) await measure(setting, program);
    console.log(`load average now: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
