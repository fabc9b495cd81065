// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The three browser engines behind one small driver, so a test is written
// once and runs in each: Chromium (the system's, through playwright-core),
// Firefox ESR (the system's, over WebDriver BiDi through puppeteer-core) and
// WebKitGTK (WebKitWebDriver, with bare_webkit.py as its browser: a window
// that is exactly the viewport; WEBKIT_DRIVER and WEBKIT_BROWSER name others,
// and its driver, browser and the browser's processes end with the engine,
// whatever happened). engine(name).open(url, view) gives a page:
//   evaluate(fn, arg), waitForFunction(fn, arg, { timeout })
//   move(x, y), click(x, y), tap(x, y), press('Shift+Tab')  (CSS pixels of the viewport)
//   screenshot() (PNG), errors() (console errors and uncaught exceptions), close()
// view: { width, height, dpr, touch, before (a function run in the page
// before its scripts), waitForFrame (until the program's first frame),
// waitForLoad (false: open() returns once the navigation has started, for
// acting on the page while it loads) }.
// What an engine's driver cannot do:
//   - WebKitGTK's WebDriver turns a touch action into a mouse press, and has
//     no touch emulation: tap() there is a mouse click at the same point.
//   - Firefox's WebDriver has no touch emulation either (no touch screen is
//     reported), but its touch actions are real touch input (pointerType
//     "touch", touch events).
//   - Neither WebDriver reads the console of a page: in WebKitGTK, errors()
//     are what a script put in the page before its own records (uncaught
//     exceptions, rejections and console.error).
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const ENGINES = ['chromium', 'firefox', 'webkit'];
const CHROMIUM_FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const DEFAULT_VIEW = { width: 800, height: 600, dpr: 1, touch: false, before: null, waitForFrame: true,
  waitForLoad: true };

// Records every buffer started on Web Audio (a copy of its samples and its
// rate), every stop, and every start while an earlier buffer still played
// (`overlaps`: neither stopped nor ended), before the page's own scripts run.
function recordAudio() {
  window.__audio = { started: [], stops: 0, overlaps: 0 };
  if (typeof AudioBufferSourceNode === 'undefined') return;
  const playing = new Set();
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__audio.started.push({ rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) });
    if (playing.size > 0) window.__audio.overlaps += 1;
    playing.add(this);
    this.addEventListener('ended', () => playing.delete(this));
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    window.__audio.stops += 1;
    playing.delete(this);
    return stop.apply(this, args);
  };
}

// A page's uncaught errors and console errors, as its driver tells them
// (playwright's and puppeteer's pages give the same two events).
function pageErrors(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push('uncaught: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push('console: ' + m.text()); });
  return errors;
}

// Where the driver reads no console: the page's own uncaught exceptions,
// rejections and console.error, kept in window.__errors.
function recordErrors() {
  window.__errors = [];
  addEventListener('error', (e) => window.__errors.push('uncaught: ' + e.message));
  addEventListener('unhandledrejection', (e) => window.__errors.push('uncaught: ' + String(e.reason)));
  const error = console.error;
  console.error = function (...args) {
    window.__errors.push('console: ' + args.join(' '));
    return error.apply(this, args);
  };
}

async function waitForFrame(page) {
  await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined, null,
    { timeout: 20000 });
}

// Calls by key name ("Enter", "s", "Shift+Tab"): the modifiers held, the last key pressed.
const keyParts = (keys) => {
  const parts = keys.split('+');
  return { modifiers: parts.slice(0, -1), key: parts[parts.length - 1] };
};

// ---- Chromium (playwright-core) ----
function chromium() {
  let launched = null;
  return {
    name: 'chromium',
    async open(url, view) {
      const v = { ...DEFAULT_VIEW, ...view };
      if (!launched) {
        const { chromium: launcher } = require('playwright-core');
        launched = launcher.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
          args: CHROMIUM_FLAGS });
      }
      const browser = await launched;
      const context = await browser.newContext({ viewport: { width: v.width, height: v.height },
        deviceScaleFactor: v.dpr, hasTouch: v.touch, isMobile: v.touch });
      const page = await context.newPage();
      const errors = pageErrors(page);
      await page.addInitScript(recordAudio);
      if (v.before) await page.addInitScript(v.before);
      await page.goto(url, { waitUntil: v.waitForLoad ? 'load' : 'commit' });
      const driven = {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn, arg, options) => page.waitForFunction(fn, arg, options),
        move: (x, y) => page.mouse.move(x, y),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => (v.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
        press: (keys) => page.keyboard.press(keys),
        screenshot: () => page.screenshot(),
        errors: async () => errors,
        close: () => context.close()
      };
      if (v.waitForFrame) await waitForFrame(driven);
      return driven;
    },
    async quit() {
      if (launched) await (await launched).close();
      launched = null;
    }
  };
}

// ---- Firefox ESR (puppeteer-core over WebDriver BiDi) ----
function firefox() {
  let launched = null;
  return {
    name: 'firefox',
    async open(url, view) {
      const v = { ...DEFAULT_VIEW, ...view };
      if (!launched) {
        const puppeteer = require('puppeteer-core');
        launched = puppeteer.launch({ browser: 'firefox', headless: true,
          executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr' });
      }
      const browser = await launched;
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const errors = pageErrors(page);
      await page.setViewport({ width: v.width, height: v.height, deviceScaleFactor: v.dpr });
      await page.evaluateOnNewDocument(recordAudio);
      if (v.before) await page.evaluateOnNewDocument(v.before);
      // Not waiting for the load, the navigation is only started: the page's
      // own script is what evaluate() reaches once it has replaced the blank one.
      const loaded = page.goto(url, { waitUntil: 'load' });
      if (v.waitForLoad) await loaded;
      else loaded.catch(() => {});
      const keyboard = page.keyboard;
      const name = (k) => (k === 'Space' ? ' ' : k);
      const driven = {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn, arg, options = {}) =>
          page.waitForFunction(fn, { polling: 50, timeout: 15000, ...options }, arg),
        move: (x, y) => page.mouse.move(x, y),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        async press(keys) {
          const { modifiers, key } = keyParts(keys);
          for (const m of modifiers) await keyboard.down(m);
          await keyboard.press(name(key));
          for (const m of modifiers.reverse()) await keyboard.up(m);
        },
        screenshot: async () => Buffer.from(await page.screenshot()),
        errors: async () => errors,
        close: () => context.close()
      };
      if (v.waitForFrame) await waitForFrame(driven);
      return driven;
    },
    async quit() {
      if (launched) await (await launched).close();
      launched = null;
    }
  };
}

// ---- WebKitGTK (WebKitWebDriver, one fresh bare_webkit.py per page) ----
const freePort = () => new Promise((resolve, reject) => {
  const s = net.createServer();
  s.on('error', reject);
  s.listen(0, '127.0.0.1', () => {
    const { port } = s.address();
    s.close(() => resolve(port));
  });
});

// WebDriver's codes of the keys the tests name.
const WEBDRIVER_KEYS = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Space: ' ', ArrowLeft: '\uE012',
  ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Shift: '\uE008', Alt: '\uE00A', Control: '\uE009' };

// What a process and its children last wrote on standard error, for the
// message of a failure.
function keepTail(stream, limit = 32768) {
  let kept = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    process.stderr.write(chunk);
    kept = (kept + chunk).slice(-limit);
  });
  return () => kept.trim() || '(nothing)';
}

// Every process below pid, by the parent links in /proc (those already
// reparented elsewhere are found by their process group instead).
function descendants(pid) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(name));
  }
  const found = [];
  for (let i = -1; i < found.length; ++i) found.push(...(children.get(i < 0 ? pid : found[i]) || []));
  return found;
}

// Whether a process still runs (a zombie has ended).
function running(pid) {
  try {
    return !/^\d+ \(.*\) Z/s.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

function signal(pids, group, name) {
  const targets = [...pids, ...(group ? [-group] : [])];
  for (const pid of targets) {
    try {
      process.kill(pid, name);
    } catch {
      // Gone already.
    }
  }
}

// Ends a process, its process group and every process below it: asked
// first, killed after `grace` ms.
async function endTree(pid, grace = 3000) {
  const pids = [pid, ...descendants(pid)];
  signal(pids, pid, 'SIGTERM');
  const end = Date.now() + grace;
  while (pids.some(running) && Date.now() < end) await sleep(50);
  signal(pids.filter(running), pid, 'SIGKILL');
}

// How long a WebDriver command, a new session's included, may take. One that
// takes longer, or a driver or browser that fails, ends the driver and all
// below it, and fails the pages after it at once: a browser that does not
// work does not cost each test its own wait.
const WEBDRIVER_TIMEOUT = 60000;

function webkit() {
  let driver = null;
  let gone = null;
  let said = null;
  let started = null;
  let base = null;
  let broken = null;
  const quit = async () => {
    if (!driver) return;
    const { pid } = driver;
    process.removeListener('exit', killAtExit);
    driver = null;
    started = null;
    await endTree(pid);
  };
  // The engine broken for the rest of the run, with what happened and what
  // the driver and the browser (whose output is the driver's) said.
  const fail = async (why) => {
    broken = new Error(`WebKitGTK: ${why}; the driver and the browser said:\n${said ? said() : '(nothing)'}`);
    await quit();
    return broken;
  };
  const call = async (method, where, body) => {
    let reply;
    try {
      const r = await fetch(base + where, { method, headers: { 'content-type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(WEBDRIVER_TIMEOUT) });
      reply = await r.json();
    } catch (e) {
      if (e.name !== 'TimeoutError') throw e;
      throw await fail(`no answer to ${method} ${where} within ${WEBDRIVER_TIMEOUT / 1000} s`);
    }
    const { error, message } = reply.value || {};
    if (error) throw new Error(`WebDriver ${where}: ${error}: ${message}`);
    return reply.value;
  };
  // Killed with this process at the latest, whatever ended it.
  const killAtExit = () => {
    if (driver) signal([driver.pid, ...descendants(driver.pid)], driver.pid, 'SIGKILL');
  };
  // The driver in a process group of its own, so that it, the browser it
  // starts and the browser's own processes end together.
  const start = async () => {
    const port = await freePort();
    const binary = process.env.WEBKIT_DRIVER || 'WebKitWebDriver';
    driver = spawn(binary, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    said = keepTail(driver.stderr);
    gone = new Promise((resolve) => {
      driver.once('error', (e) => resolve(`could not start ${binary}: ${e.message}`));
      driver.once('exit', (code, sig) => resolve(`${binary} ended (${sig || code})`));
    });
    process.once('exit', killAtExit);
    base = `http://127.0.0.1:${port}`;
    const ready = (async () => {
      for (let i = 0; i < 200; ++i) {
        try {
          await call('GET', '/status');
          return null;
        } catch {
          await sleep(50);
        }
      }
      return `${binary} did not answer on ${base} within 10 s`;
    })();
    const failed = await Promise.race([ready, gone]);
    if (failed) throw await fail(failed);
  };
  // Why a new session cannot come while `waiting()` holds: the browser the
  // driver started for it (a process below the driver not among `before`)
  // has ended, or none ran for a second, where the driver would wait on.
  const browserEnded = async (before, waiting) => {
    let seen = false;
    let last = Date.now();
    while (waiting() && driver) {
      if (descendants(driver.pid).some((p) => !before.has(p) && running(p))) {
        seen = true;
        last = Date.now();
      } else if (seen || Date.now() - last > 1000) {
        return 'the browser ended before its session began';
      }
      await sleep(50);
    }
    return null;
  };
  // A new session; where the driver or the browser fails or does not answer
  // in time, a failure at once with what they said, and no more tries.
  const newSession = async (capabilities) => {
    let waiting = true;
    const before = new Set(descendants(driver.pid));
    const asked = call('POST', '/session', { capabilities }).then((session) => ({ session }),
      (error) => ({ error: error.message }));
    const ended = browserEnded(before, () => waiting).then((error) => error ? { error } : asked);
    const got = await Promise.race([asked, ended, gone.then((error) => ({ error }))]);
    waiting = false;
    if (got.session) return got.session;
    throw broken || await fail(got.error);
  };
  return {
    name: 'webkit',
    async open(url, view) {
      const v = { ...DEFAULT_VIEW, ...view };
      if (broken) throw new Error(`not tried: ${broken.message}`);
      if (!started) started = start();
      await started;
      const scripts = fs.mkdtempSync(path.join(os.tmpdir(), 'bare-webkit-'));
      const userScript = path.join(scripts, 'before.js');
      const body = [recordErrors, recordAudio, v.before].filter(Boolean).map((f) => `(${f})();`).join('\n');
      fs.writeFileSync(userScript, body);
      const browser = path.join(__dirname, 'bare_webkit.py');
      const session = await newSession({ alwaysMatch: {
        pageLoadStrategy: v.waitForLoad ? 'normal' : 'none',
        'webkitgtk:browserOptions': { binary: process.env.WEBKIT_BROWSER || browser,
          args: [`--scale=${v.dpr}`, `--user-script=${userScript}`] }
      } }).catch((e) => {
        fs.rmSync(scripts, { recursive: true, force: true });
        throw e;
      });
      const id = `/session/${session.sessionId}`;
      await call('POST', `${id}/window/rect`, { width: v.width, height: v.height });
      await call('POST', `${id}/url`, { url });
      const evaluate = (fn, arg) => call('POST', `${id}/execute/sync`,
        { script: `return (${fn}).apply(null, arguments);`, args: [arg === undefined ? null : arg] });
      const pointer = (actions) => call('POST', `${id}/actions`, { actions: [
        { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
      const to = (x, y) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' });
      const driven = {
        evaluate,
        async waitForFunction(fn, arg, { timeout = 15000 } = {}) {
          const end = Date.now() + timeout;
          for (;;) {
            const got = await evaluate(fn, arg);
            if (got) return got;
            if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
            await sleep(50);
          }
        },
        move: (x, y) => pointer([to(x, y)]),
        click: (x, y) => pointer([to(x, y), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
        tap: (x, y) => driven.click(x, y),
        async press(keys) {
          const { modifiers, key } = keyParts(keys);
          const code = (k) => WEBDRIVER_KEYS[k] || k;
          const actions = [...modifiers.map((m) => ({ type: 'keyDown', value: code(m) })),
            { type: 'keyDown', value: code(key) }, { type: 'keyUp', value: code(key) },
            ...modifiers.reverse().map((m) => ({ type: 'keyUp', value: code(m) }))];
          await call('POST', `${id}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
        },
        async screenshot() {
          // What the last frames drew, painted: two animation frames on.
          const painted = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))));
          await evaluate(painted);
          return Buffer.from(await call('GET', `${id}/screenshot`), 'base64');
        },
        errors: () => evaluate(() => window.__errors || []),
        async close() {
          // The session ends even where its window is already gone; a
          // browser that does not end it fails here.
          try {
            await call('DELETE', id).catch((e) => {
              if (broken) throw e;
            });
          } finally {
            fs.rmSync(scripts, { recursive: true, force: true });
          }
        }
      };
      if (v.waitForFrame) await waitForFrame(driven);
      return driven;
    },
    quit
  };
}

const MAKERS = { chromium, firefox, webkit };

// The engines to run in: ENGINES="chromium firefox" or all three.
function chosen() {
  const names = (process.env.ENGINES || ENGINES.join(' ')).split(/[\s,]+/).filter(Boolean);
  for (const n of names) if (!MAKERS[n]) throw new Error(`unknown engine ${n}: one of ${ENGINES.join(', ')}`);
  return names;
}

module.exports = { ENGINES, CHROMIUM_FLAGS, engine: (name) => MAKERS[name](), chosen, recordAudio };
