// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What a user sees and does on both pages, in each browser engine (ENGINES,
// by default Chromium, Firefox and WebKitGTK; see engines.js): the pages whole
// and drawn at the device's resolution on a desktop and on a phone, their
// caption, the sounds sample for sample, the About box modal, "Não" escaping
// the pointer and a tap, every way of ending and opening again, the
// accessibility mirror, the page's messages for a file that never comes and
// for a browser without Web Audio, and no console error anywhere.
// Touch: WebKitGTK's WebDriver has no touch input (its touch actions arrive
// as a mouse), so there a "tap" is a mouse click at the same point; Firefox's
// and Chromium's taps are touch input.
'use strict';
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { engine, chosen } = require('./engines');
const { ROOT, windowRect, frameRects, pixels, naoGlyph, centre, at, settled, readBmp, readWave } = require('./browser');

const SITE = process.env.SERVER_URL;
const FACTS = require(process.env.PRODUCT_FACTS);
const Z = FACTS.zembrilo.controls;
const Q = FACTS.quorvana.controls;
const PROGRAMS = {
  quorvana: { title: FACTS.quorvana.caption, client: [473, 294], close: true },
  zembrilo: { title: FACTS.zembrilo.caption, client: [507, 181], close: false }
};
const DESKTOP = { width: 1366, height: 768, dpr: 1, touch: false };
const PHONE = { width: 390, height: 844, dpr: 3, touch: true };
const VIEWS = [DESKTOP, PHONE];
const label = (v) => `${v.width} × ${v.height} at ${v.dpr}`;
const FACE = [192, 192, 192];
const [simX, simY, simW, simH] = Z.btnSim.rect;
const SIM_CENTRE = [simX + Math.floor(simW / 2), simY + Math.floor(simH / 2)];

// A PNG image (8-bit RGB or RGBA, not interlaced, as the engines' screenshots
// are): its size and px(x, y) giving [r, g, b].
function readPng(png) {
  const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
  const [depth, type, interlace] = [png[24], png[25], png[28]];
  assert.ok(depth === 8 && (type === 2 || type === 6) && interlace === 0, `PNG of depth ${depth}, type ${type}`);
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const size = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + size));
    at += 12 + size;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const data = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? data[y * stride + i - channels] : 0;
      const b = y > 0 ? data[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? data[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c;
      const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      data[y * stride + i] = (line[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
  }
  const px = (x, y) => Array.from(data.subarray((y * width + x) * channels, (y * width + x) * channels + 3));
  return { width, height, px };
}

// The device pixels where the screen shows the window's canvas otherwise
// than its backing store holds it: none when the canvas sits on whole device
// pixels and nothing resamples it.
async function unsharpPixels(page, shot, client) {
  const r = await windowRect(page);
  const backing = await pixels(page, 0, 0, ...client);  // the whole backing store
  const [ox, oy] = [r.x * r.dpr, r.y * r.dpr];
  // To within the 1/64 CSS pixel that Chromium lays out in.
  assert.ok(Math.abs(ox - Math.round(ox)) <= r.dpr / 64 && Math.abs(oy - Math.round(oy)) <= r.dpr / 64,
    `the canvas at whole device pixels: ${ox}, ${oy}`);
  let differ = 0;
  for (let y = 0; y < backing.height; ++y) {
    for (let x = 0; x < backing.width; ++x) {
      if (shot.px(Math.round(ox) + x, Math.round(oy) + y).join() !== backing.px(x, y).join()) ++differ;
    }
  }
  return differ;
}

// A press where the view has a touch screen, else a click.
async function press(page, v, x, y) {
  if (v.touch) await page.tap(x, y);
  else await page.click(x, y);
}

// The page's rectangle of an element, or null.
const rectOf = (page, selector) => page.evaluate((s) => {
  const e = document.querySelector(s);
  if (!e) return null;
  const r = e.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}, selector);
const middle = (r) => [r.x + r.width / 2, r.y + r.height / 2];

// The window closed; the page says the program ended and offers to open it
// again. Returns the exit code.
async function ended(page) {
  const closed = () => !document.querySelector('canvas.forms-window') && document.querySelector('.forms-ended');
  await page.waitForFunction(closed, null, { timeout: 5000 });
  const [said, button, code] = await page.evaluate(() => {
    const e = document.querySelector('.forms-ended');
    return [e.innerText, e.querySelector('button').textContent, document.body.dataset.exitCode];
  });
  assert.match(said, /terminou/);
  assert.equal(button, 'Abrir de novo');
  return code;
}

// "Abrir de novo" opens the program again, as it first opened.
async function openAgain(page, v, name) {
  await press(page, v, ...middle(await rectOf(page, '.forms-ended button')));
  await page.waitForFunction(() => Module.forms && Module.forms.firstFrame !== undefined && Module.forms.canvas);
  assert.equal(await page.evaluate(() => document.querySelectorAll('.forms-ended').length), 0);
  assert.equal((await frameRects(page)).title, PROGRAMS[name].title);
}

async function lastSound(page, count) {
  await page.waitForFunction((n) => __audio.started.length > n, count);
  return page.evaluate(() => __audio.started[__audio.started.length - 1]);
}

// Each page's first frame at each view, kept where run.sh says (SCREENSHOTS).
function keepScreenshot(png, engineName, name, v) {
  if (!process.env.SCREENSHOTS) return;
  fs.mkdirSync(process.env.SCREENSHOTS, { recursive: true });
  fs.writeFileSync(path.join(process.env.SCREENSHOTS, `${engineName}-${name}-${v.width}x${v.height}.png`), png);
}

// The window whole in the view, with no way to scroll, reduced evenly only
// where it does not fit, its backing store the device's pixels, its caption
// bar above the client area with the title whole.
async function assertWhole(page, v, program) {
  const where = label(v);
  const r = await windowRect(page);
  const { frame, caption, title, titleBox, close } = await frameRects(page);
  assert.ok(frame.x >= 0 && frame.y >= 0 && frame.right <= v.width + 0.01 && frame.bottom <= v.height + 0.01,
    `${where}: frame ${JSON.stringify(frame)}`);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.documentElement.scrollWidth <= innerWidth,
    devicePixelRatio]), [0, 0, true, v.dpr], where);
  const [ow, oh] = [frame.width / r.fit, frame.height / r.fit];
  const fits = ow <= v.width && oh <= v.height;
  assert.ok(Math.abs(r.fit - (fits ? 1 : Math.min(v.width / ow, v.height / oh))) < 1e-9, `${where}: fit ${r.fit}`);
  const [cw, ch] = program.client;
  assert.equal(r.scale, r.fit * v.dpr, where);
  assert.deepEqual(r.backing, [Math.round(cw * r.scale), Math.round(ch * r.scale)], where);
  assert.deepEqual([r.width * v.dpr, r.height * v.dpr].map(Math.round), r.backing,
    `${where}: one backing pixel a device pixel`);
  assert.equal(title, program.title, where);
  assert.ok(caption.bottom <= r.y + 0.01 && caption.y >= frame.y && caption.width > 0.9 * r.width, where);
  assert.ok(titleBox.width > 0 && titleBox.right <= caption.right + 0.01, `${where}: the title whole`);
  assert.equal(close !== null, program.close, `${where}: close box`);
}

// The photograph as its picture box shows it, one client pixel a device pixel.
async function assertPhotograph(page, inner, file) {
  const bmp = readBmp(path.join(ROOT, 'assets/quorvana', file));
  const shown = await pixels(page, inner[0], inner[1], 189, 181);
  let wrong = 0;
  for (let y = 0; y < 181; ++y) {
    for (let x = 0; x < 189; ++x) {
      const want = x < bmp.width ? bmp.rows[y][x] : FACE;
      if (shown.px(x, y).join() !== want.join()) ++wrong;
    }
  }
  assert.equal(wrong, 0, `${file}: pixels that differ`);
}

// The engines side by side: each its own browser, the tests within one in turn.
describe('every engine', { concurrency: true }, () => {
  for (const engineName of chosen()) {
    describe(engineName, { concurrency: 1 }, () => {
      const browser = engine(engineName);
      after(() => browser.quit());
      const open = (name, v = DESKTOP, options = {}) =>
        browser.open(`${SITE}/${options.prefix || ''}${name}.html`, { ...v, ...options });

      test('both pages whole and at the device\'s resolution on a desktop and a phone, caption above', async () => {
        for (const name of ['quorvana', 'zembrilo']) {
          for (const v of VIEWS) {
            const page = await open(name, v);
            try {
              await assertWhole(page, v, PROGRAMS[name]);
              await settled(page);
              const png = await page.screenshot();
              const shot = readPng(png);
              assert.deepEqual([shot.width, shot.height], [v.width * v.dpr, v.height * v.dpr], `${name}, ${label(v)}`);
              keepScreenshot(png, engineName, name, v);
              assert.equal(await unsharpPixels(page, shot, PROGRAMS[name].client), 0, `${name}, ${label(v)}: as drawn`);
              if (name === 'quorvana' && v.dpr === 1) {
                await assertPhotograph(page, [34, 42], 'normal-cow.bmp');
                await assertPhotograph(page, [266, 42], 'sick-cow.bmp');
              }
              assert.deepEqual(await page.errors(), [], `${name}, ${label(v)}`);
            } finally {
              await page.close();
            }
          }
        }
      });

      test('quorvana: each photograph\'s sound sample for sample, the About box modal, the close box, opened again',
        async () => {
          const normal = readWave(path.join(ROOT, 'assets/quorvana/normal-cow.wav'));
          const sick = readWave(path.join(ROOT, 'assets/quorvana/sick-cow.wav'));
          for (const v of VIEWS) {
            const where = label(v);
            const page = await open('quorvana', v);
            try {
              const clicks = [[[100, 100], normal, 0], [[330, 100], sick, 1], [[100, 100], normal, 2]];
              for (const [[x, y], want, n] of clicks) {
                await press(page, v, ...(await at(page, x, y)));
                const got = await lastSound(page, n);
                assert.equal(got.rate, want.rate, where);
                assert.ok(got.samples.length === want.samples.length &&
                  got.samples.every((s, i) => s === want.samples[i]), `${where}: sound ${n + 1} sample for sample`);
              }
              // The sick cow's sound (15 s) plays on when the next click comes; the
            // normal one (2.3 s) may have ended.
            assert.deepEqual(await page.evaluate(() => [__audio.overlaps, __audio.stops >= 1]), [0, true],
              `${where}: each new sound stops the last`);

              // The About box: modal, the window below takes no press.
              await press(page, v, ...(await at(page, 450, 286)));
              await page.waitForFunction(() => document.querySelector('dialog.forms-message-box[open]'));
              const about = await page.evaluate(() => {
                const d = document.querySelector('dialog.forms-message-box');
                return [d.matches(':modal'), d.querySelector('.caption').textContent,
                  d.querySelector('.text').innerText, document.activeElement.textContent];
              });
              const { title, text } = FACTS.quorvana.about;
              assert.deepEqual(about, [true, title, text.split('\r').join('\n'), 'OK'], where);
              const box = await rectOf(page, 'dialog.forms-message-box');
              assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= v.width && box.y + box.height <= v.height,
                `${where}: the About box whole ${JSON.stringify(box)}`);
              await press(page, v, ...(await at(page, 330, 100)));
              await page.press('Tab');
              await new Promise((resolve) => setTimeout(resolve, 100));
              assert.deepEqual(await page.evaluate(() => [__audio.started.length,
                document.querySelector('dialog.forms-message-box[open]').contains(document.activeElement)]),
              [3, true], `${where}: nothing reaches the window under the box, the focus stays in it`);
              if (v.touch) await page.tap(...middle(await rectOf(page, 'dialog.forms-message-box button')));
              else await page.press('Escape');
              await page.waitForFunction(() => !document.querySelector('dialog.forms-message-box'));
              assert.notEqual(await windowRect(page), null, `${where}: the window stays`);

              await press(page, v, ...middle((await frameRects(page)).close));
              assert.equal(await ended(page), '0', where);
              await openAgain(page, v, 'quorvana');
              await press(page, v, ...(await at(page, 330, 100)));
              await lastSound(page, 3);
              assert.deepEqual(await page.errors(), [], where);
            } finally {
              await page.close();
            }
          }
        });

      test('zembrilo: "Não" escapes the pointer and a tap, beeping after a gesture; "Sim" ends it; opened again',
        async () => {
          for (const v of VIEWS) {
            const where = label(v);
            const page = await open('zembrilo', v);
            try {
              // Before any gesture "Não" jumps without a sound (the page may
              // hold an audio context by then, suspended): none is started.
              const first = await naoGlyph(page);
              await page.move(...(await at(page, ...centre(first))));
              await settled(page);
              assert.notDeepEqual(await naoGlyph(page), first, `${where}: "Não" jumped before a gesture`);
              assert.equal(await page.evaluate(() => __audio.started.length), 0, `${where}: no sound before a gesture`);
              // A gesture on the bare surface first: sound is allowed from there on.
              await press(page, v, ...(await at(page, 490, 100)));
              for (let i = 0; i < 3; ++i) {
                let before = await naoGlyph(page);
                // "Não" landed on "Sim": a press there would press "Sim" once
                // "Não" escapes; chase it off with the pointer first.
                const onSim = ([x, y]) => x >= Z.btnSim.rect[0] && x < Z.btnSim.rect[0] + Z.btnSim.rect[2] &&
                  y >= Z.btnSim.rect[1] && y < Z.btnSim.rect[1] + Z.btnSim.rect[3];
                while (onSim(centre(before))) {
                  await page.move(...(await at(page, ...centre(before))));
                  await settled(page);
                  before = await naoGlyph(page);
                }
                const sounds = await page.evaluate(() => __audio.started.length);
                const point = await at(page, ...centre(before));
                if (v.touch) await page.tap(...point);
                else await page.move(...point);
                await settled(page);
                const moved = await naoGlyph(page);
                assert.notDeepEqual(moved, before, `${where}: "Não" jumped (${i + 1})`);
                assert.ok(moved.x0 >= 1 && moved.x1 <= 505 && moved.y0 >= 1 && moved.y1 <= 180, JSON.stringify(moved));
                const beep = await lastSound(page, sounds);
                assert.equal(beep.samples.length, Math.round(beep.rate * 0.16), `${where}: the 160-ms alert`);
                assert.ok(Math.max(...beep.samples.map(Math.abs)) > 0.1, `${where}: the alert is audible`);
              }
              assert.notEqual(await windowRect(page), null, `${where}: still open`);
              await press(page, v, ...(await at(page, ...SIM_CENTRE)));
              assert.equal(await ended(page), '0', where);
              await openAgain(page, v, 'zembrilo');
              await page.press('Enter');
              assert.equal(await ended(page), '0', `${where}: Enter ends it again`);
              assert.deepEqual(await page.errors(), [], where);
            } finally {
              await page.close();
            }
          }
        });

      test('the accessibility mirror: each control named over its place; a reader\'s click presses it', async () => {
        const page = await open('zembrilo');
        try {
          const mirror = await page.evaluate(() => {
            const c = document.querySelector('canvas.forms-window').getBoundingClientRect();
            const f = Module.forms;
            const [sx, sy] = [c.width / f.client[0], c.height / f.client[1]];
            const root = document.querySelector('.forms-mirror');
            return {
              window: [root.getAttribute('role'), root.getAttribute('aria-label')],
              buttons: Array.from(root.querySelectorAll('[role=button], button')).map((e) => {
                const r = e.getBoundingClientRect();
                return [e.getAttribute('aria-label') || e.textContent,
                  ...[(r.x - c.x) / sx, (r.y - c.y) / sy, r.width / sx, r.height / sy].map(Math.round)];
              }),
              focused: document.activeElement.getAttribute('aria-label'),
              under: document.elementFromPoint(c.x + 10, c.y + 10).className
            };
          });
          // The error dialog is read as an alert, by its caption.
          assert.deepEqual(mirror, { window: ['alertdialog', FACTS.zembrilo.caption],
            buttons: [['Sim', ...Z.btnSim.rect], ['Não', ...Z.btnNao.rect]], focused: 'Sim', under: 'forms-window' });
          // "Não" pressed by a reader stays where it is; "Sim" ends the program.
          const first = await naoGlyph(page);
          await page.evaluate(() => document.querySelector('.forms-mirror [aria-label="Não"]').click());
          await settled(page);
          assert.deepEqual(await naoGlyph(page), first);
          await page.evaluate(() => document.querySelector('.forms-mirror [aria-label="Sim"]').click());
          assert.equal(await ended(page), '0');
          assert.deepEqual(await page.errors(), []);
        } finally {
          await page.close();
        }

        const quorvana = await open('quorvana');
        try {
          const names = await quorvana.evaluate(() => Array.from(document.querySelectorAll('.forms-mirror [tabindex]'),
            (e) => e.getAttribute('aria-label')));
          assert.deepEqual([...names].sort(), [Q.Frame1.caption, Q.Frame2.caption, Q.Label5.caption].sort(),
            'the photographs and the link');
          const link = Q.Label5.caption;
          await quorvana.evaluate((n) => document.querySelector(`.forms-mirror [aria-label="${n}"]`).click(), link);
          await quorvana.waitForFunction(() => document.querySelector('dialog.forms-message-box[open]'));
          assert.deepEqual(await quorvana.errors(), []);
        } finally {
          await quorvana.close();
        }
      });

      test('a WebAssembly that never comes, and no Web Audio: the page\'s message, the error box, no uncaught error',
        async () => {
          for (const name of ['quorvana', 'zembrilo']) {
            const page = await open(name, DESKTOP, { prefix: `without/${name}.wasm/`, waitForFrame: false });
            try {
              await page.waitForFunction(() => document.querySelector('#missing:not([hidden])'));
              assert.equal(await page.evaluate(() => document.querySelector('#missing').textContent),
                `Esta página não pôde ser carregada: falta ${name}.wasm.`);
              assert.equal(await page.evaluate(() => document.querySelectorAll('canvas.forms-window').length), 0);
              const errors = (await page.errors()).filter((e) => !/Failed to load resource|404/.test(e));
              assert.deepEqual(errors, [], name);
            } finally {
              await page.close();
            }
          }
          const before = () => {
            delete window.AudioContext;
            delete window.webkitAudioContext;
          };
          const page = await open('quorvana', DESKTOP, { before });
          try {
            await page.click(...(await at(page, 330, 100)));
            await page.waitForFunction(() => document.querySelector('dialog.forms-message-box[open]'));
            const said = await page.evaluate(() => [document.querySelector('dialog .caption').textContent,
              document.querySelector('dialog .text').innerText, document.querySelector('dialog').getAttribute('role')]);
            assert.equal(said[0], FACTS.quorvana.caption);
            assert.match(said[1], /^Erro em tempo de execução:\n\n.*Web Audio/s);
            assert.equal(said[2], 'alertdialog');
            await page.press('Enter');
            assert.equal(await ended(page), '1');
            assert.deepEqual(await page.errors(), []);
          } finally {
            await page.close();
          }
        });
    });
  }
});
