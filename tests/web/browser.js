// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Shared by the browser tests: headless Chromium (the system's, through
// playwright-core) on the pages served at SERVER_URL, and readers for what
// the pages draw and hand to Web Audio.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after } = require('node:test');
const { chromium } = require('playwright-core');

const SITE_URL = process.env.SERVER_URL;
const ROOT = path.resolve(__dirname, '../..');
if (!SITE_URL) throw new Error('SERVER_URL is not set: run tests/web/run.sh');

// Chromium's flags, and the recorder of Web Audio that runs in every page
// before its own scripts, are the engines' drivers' (engines.js).
const { CHROMIUM_FLAGS: FLAGS, recordAudio } = require('./engines');

// One headless Chromium per test file, with an empty profile of its own.
let browser = null;
after(async () => {
  if (browser) await browser.close();
});

// Opens `name`.html in a fresh browser context; `options` go to the context
// (viewport, deviceScaleFactor, hasTouch); `before` runs in the page before
// its scripts; `routes` ([url pattern, handler]) stand between the page and
// the server; `setup(page, context)` runs before the page is opened; `site`
// is the address of the site (SERVER_URL by default). Every console error
// and uncaught exception is kept in `errors`.
async function open(name, { options = {}, before = null, routes = [], setup = null, waitForFrame = true,
  site = SITE_URL } = {}) {
  if (!browser) {
    browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  }
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push('uncaught: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push('console: ' + m.text()); });
  await page.addInitScript(recordAudio);
  if (before) await page.addInitScript(before);
  for (const [pattern, handler] of routes) await page.route(pattern, handler);
  if (setup) await setup(page, context);
  await page.goto(`${site}/${name}.html`, { waitUntil: waitForFrame ? 'load' : 'commit' });
  if (waitForFrame) {
    await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
  }
  return { page, context, errors, close: () => context.close() };
}

// The window's canvas: its place on the page (CSS pixels), its backing store
// and how it is fitted (`fit` CSS and `scale` device pixels per client
// pixel), or null when closed.
async function windowRect(page) {
  return page.evaluate(() => {
    const c = document.querySelector('canvas.forms-window');
    if (!c) return null;
    const r = c.getBoundingClientRect();
    const f = Module.forms;
    return { x: r.x, y: r.y, width: r.width, height: r.height, backing: [c.width, c.height], fit: f.fit,
      scale: f.scale, dpr: f.dpr };
  });
}

// The frame (border and caption bar) and its caption's parts, on the page.
async function frameRects(page) {
  return page.evaluate(() => {
    const box = (e) => {
      if (!e) return null;
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, right: r.right, bottom: r.bottom };
    };
    const frame = document.querySelector('.forms-frame');
    return {
      frame: box(frame), caption: box(frame.querySelector('.forms-caption')),
      title: frame.querySelector('.title').textContent, titleBox: box(frame.querySelector('.title')),
      icon: box(frame.querySelector('.icon')), close: box(frame.querySelector('.close'))
    };
  });
}

// Waits until the program has taken every queued event, painted, and waits
// again (or has closed its window).
async function settled(page) {
  await page.waitForFunction(
    () => !Module.forms.canvas || (Module.forms.wake !== null && Module.forms.queue.length === 0));
}

// The canvas's backing-store pixels of a rectangle in client pixels, with
// px(x, y) giving [r, g, b] of a backing pixel (scale × scale per client
// pixel); at a scale that is no whole number, the whole backing store.
async function pixels(page, x, y, width, height) {
  await settled(page);
  const [scale, w, h, base64] = await page.evaluate(([x, y, w, h]) => {
    const f = Module.forms;
    const s = f.scale;
    const whole = !Number.isInteger(s);
    const r = whole ? [0, 0, f.canvas.width, f.canvas.height] : [x * s, y * s, w * s, h * s];
    const data = f.canvas.getContext('2d').getImageData(...r).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return [s, r[2], r[3], btoa(text)];
  }, [x, y, width, height]);
  const data = Buffer.from(base64, 'base64');
  const px = (i, j) => {
    const k = 4 * (j * w + i);
    return [data[k], data[k + 1], data[k + 2]];
  };
  return { scale, width: w, height: h, px, data };
}

// The bounding box of the "Não" glyph's red on zembrilo's window, in client
// pixels (to within a pixel at a scale that is no whole number).
async function naoGlyph(page) {
  const shown = await pixels(page, 0, 0, 507, 181);
  let box = null;
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      const k = 4 * (y * shown.width + x);
      if (shown.data[k] < 200 || shown.data[k + 1] > 60 || shown.data[k + 2] > 60) continue;
      const [cx, cy] = [Math.floor(x / shown.scale), Math.floor(y / shown.scale)];
      box = box ? { x0: Math.min(box.x0, cx), y0: Math.min(box.y0, cy), x1: Math.max(box.x1, cx), y1: Math.max(box.y1, cy) }
        : { x0: cx, y0: cy, x1: cx, y1: cy };
    }
  }
  assert.ok(box, 'the "Não" glyph is on the window');
  return box;
}

// The middle of a bounding box.
const centre = (b) => [Math.floor((b.x0 + b.x1) / 2), Math.floor((b.y0 + b.y1) / 2)];

// Page coordinates of a client point of the window: the middle of the
// device pixels that client pixel covers.
async function at(page, x, y) {
  const r = await windowRect(page);
  const middle = (v) => (Math.round(v * r.scale) + Math.round((v + 1) * r.scale)) / 2 / r.dpr;
  return [r.x + middle(x), r.y + middle(y)];
}

// Waits for the window to close; the page then says the program has ended,
// with a button that opens it again. Returns the exit code.
async function waitClosed(page) {
  await page.waitForFunction(() => !document.querySelector('canvas.forms-window'), null, { timeout: 5000 });
  await page.locator('.forms-ended').waitFor();
  assert.match(await page.locator('.forms-ended').innerText(), /terminou/);
  assert.equal(await page.locator('.forms-ended button').innerText(), 'Abrir de novo');
  return page.evaluate(() => document.body.dataset.exitCode);
}

// A 24-bit BMP file: its pixels as [r, g, b], top row first.
function readBmp(file) {
  const b = fs.readFileSync(file);
  assert.equal(b.toString('latin1', 0, 2), 'BM');
  const offset = b.readUInt32LE(10), width = b.readInt32LE(18), height = b.readInt32LE(22);
  assert.equal(b.readUInt16LE(28), 24);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const at = offset + (height - 1 - y) * stride;
    const row = [];
    for (let x = 0; x < width; ++x) row.push([b[at + 3 * x + 2], b[at + 3 * x + 1], b[at + 3 * x]]);
    rows.push(row);
  }
  return { width, height, rows };
}

// A PCM WAVE file's samples as the page must hand them to Web Audio.
function readWave(file) {
  const b = fs.readFileSync(file);
  let pos = 12, bits = 0, rate = 0, samples = null;
  while (pos + 8 <= b.length) {
    const id = b.toString('latin1', pos, pos + 4), size = b.readUInt32LE(pos + 4);
    if (id === 'fmt ') {
      rate = b.readUInt32LE(pos + 12);
      bits = b.readUInt16LE(pos + 22);
    } else if (id === 'data') {
      const data = b.subarray(pos + 8, pos + 8 + size);
      samples = bits === 8 ? Array.from(data, (s) => (s - 128) / 128)
        : Array.from({ length: size / 2 }, (_, i) => data.readInt16LE(2 * i) / 32768);
    }
    pos += 8 + size + (size & 1);
  }
  return { rate, bits, samples };
}

module.exports = { ROOT, FLAGS, open, settled, windowRect, frameRects, pixels, naoGlyph, centre, at, waitClosed, readBmp, readWave };
