// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana.html in headless Chromium: the window, the link, the About box,
// the sounds handed to Web Audio, and the ways the page refuses to start.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { ROOT, open, windowRect, pixels, at, waitClosed, readBmp, readWave } = require('./browser');

const FACE = [192, 192, 192];
// The About box as the program's own code builds it (run.sh names the build's facts file).
const { title: ABOUT_TITLE, text: ABOUT_TEXT } = require(process.env.PRODUCT_FACTS).quorvana.about;
const ABOUT_LINES = ABOUT_TEXT.split('\r');

// The photograph as the picture box shows it: from its inner corner, cut at
// the inner area (189 × 181), the rest of the area in the box's colour.
async function assertPhotograph(page, inner, file) {
  const bmp = readBmp(path.join(ROOT, 'assets/quorvana', file));
  const shown = await pixels(page, inner[0], inner[1], 189, 181);
  const s = shown.scale;
  for (let y = 0; y < 181; ++y) {
    for (let x = 0; x < 189; ++x) {
      const want = x < bmp.width ? bmp.rows[y][x] : FACE;
      for (let k = 0; k < s * s; ++k) {
        const got = shown.px(x * s + (k % s), y * s + Math.floor(k / s));
        assert.deepEqual(got, want, `${file} at ${x},${y} (${k})`);
      }
    }
  }
}

async function linkBorder(page) {
  const p = await pixels(page, 432, 280, 1, 1);
  return p.px(0, 0).join() !== FACE.join();
}

test('the window: its title, client size and both photographs pixel for pixel, also at a device-pixel ratio of 2',
  async () => {
    for (const scale of [1, 2]) {
      const { page, errors, close } = await open('quorvana', { options: { deviceScaleFactor: scale } });
      try {
        assert.equal(await page.title(), 'Quorvana!!!');
        const r = await windowRect(page);
        assert.deepEqual([r.width, r.height, ...r.backing], [473, 294, 473 * scale, 294 * scale]);
        await assertPhotograph(page, [34, 42], 'normal-cow.bmp');
        await assertPhotograph(page, [266, 42], 'sick-cow.bmp');
        assert.equal(await linkBorder(page), false, 'no border on the link at start');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    }
  });

test('the link gains its border over it and loses it on the bare surface only', async () => {
  const { page, errors, close } = await open('quorvana');
  try {
    await page.mouse.move(...(await at(page, 450, 286)));
    assert.equal(await linkBorder(page), true);
    // The border goes round the label's measured text: 38 × 13 for "Sobre..."
    // in Liberation Sans 11 px, as the Linux build measures it.
    const strip = await pixels(page, 428, 276, 45, 18);
    const dark = (x, y) => strip.px(x, y).join() !== FACE.join();
    const row = Array.from({ length: 45 }, (_, x) => dark(x, 4)).lastIndexOf(true) - 4 + 1;
    const column = Array.from({ length: 18 }, (_, y) => dark(4, y)).lastIndexOf(true) - 4 + 1;
    assert.deepEqual([row, column], [38, 13]);
    await page.mouse.move(...(await at(page, 100, 100)));  // a photograph: no change
    assert.equal(await linkBorder(page), true);
    await page.mouse.move(...(await at(page, 300, 290)));  // bare surface
    assert.equal(await linkBorder(page), false);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('the About box: its text and icon, modal, closed by Enter, Space, Escape and OK', async () => {
  const { page, errors, close } = await open('quorvana');
  try {
    for (const closeWith of ['Enter', 'Space', 'Escape', 'click']) {
      await page.mouse.click(...(await at(page, 450, 286)));
      const box = page.locator('dialog.forms-message-box');
      await box.waitFor();
      assert.equal(await box.locator('.caption').textContent(), ABOUT_TITLE);
      assert.equal(await box.locator('.text').innerText(), ABOUT_LINES.join('\n'));
      assert.deepEqual(await box.locator('canvas.icon').evaluate((c) => [c.width, c.height]), [32, 32]);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      assert.equal(await page.evaluate(() => document.querySelector('dialog').matches(':modal')), true);
      // The window below takes nothing: no border change, no sound.
      await page.mouse.move(...(await at(page, 300, 290)), { steps: 3 });
      await page.keyboard.press('Tab');
      await page.waitForTimeout(50);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK', 'the focus stays on OK');
      if (closeWith === 'click') await box.locator('button').click();
      else await page.keyboard.press(closeWith);
      await box.waitFor({ state: 'detached' });
      assert.equal(await linkBorder(page), true, `the border stays after ${closeWith}`);
      assert.equal(await page.evaluate(() => __audio.started.length), 0);
    }
    assert.notEqual(await windowRect(page), null, 'the window stays open');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('each photograph hands its own sound to Web Audio, sample for sample at 8000 per second', async () => {
  const { page, errors, close } = await open('quorvana');
  try {
    const cases = [[[100, 100], 'normal-cow.wav'], [[330, 100], 'sick-cow.wav'], [[100, 100], 'normal-cow.wav']];
    for (const [[x, y], file] of cases) {
      const before = await page.evaluate(() => __audio.started.length);
      await page.mouse.click(...(await at(page, x, y)));
      await page.waitForFunction((n) => __audio.started.length > n, before);
      const got = await page.evaluate(() => __audio.started[__audio.started.length - 1]);
      const want = readWave(path.join(ROOT, 'assets/quorvana', file));
      assert.equal(got.rate, 8000, file);
      assert.equal(got.samples.length, want.samples.length, file);
      assert.deepEqual(got.samples, want.samples, file);
    }
    // Each new request stops the sound that plays: never two at once (the
    // normal cow's 2.3 s may have ended by the next click, the sick one's
    // 15 s has not).
    assert.deepEqual(await page.evaluate(() => [__audio.overlaps, __audio.stops >= 1]), [0, true]);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('without Web Audio a click on a photograph shows the error and closes the window', async () => {
  const before = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  const { page, errors, close } = await open('quorvana', { before });
  try {
    await page.mouse.click(...(await at(page, 330, 100)));
    const box = page.locator('dialog.forms-message-box');
    await box.waitFor();
    assert.equal(await box.locator('.caption').textContent(), 'Quorvana!!!');
    assert.match(await box.locator('.text').innerText(), /^Erro em tempo de execução:\n\n.*OLE2.*\n.*Web Audio/s);
    await page.keyboard.press('Enter');
    assert.equal(await waitClosed(page), '1');
    assert.equal(await page.locator('dialog').count(), 0);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('without WebAssembly or a canvas the page says what is missing, with no error', async () => {
  const cases = [
    [() => { delete window.WebAssembly; }, /WebAssembly/],
    [() => { HTMLCanvasElement.prototype.getContext = () => null; }, /canvas/]
  ];
  for (const [before, says] of cases) {
    const { page, errors, close } = await open('quorvana', { before, waitForFrame: false });
    try {
      await page.waitForSelector('#missing:not([hidden])');
      assert.match(await page.locator('#missing').textContent(), says);
      assert.equal(await page.locator('canvas').count(), 0);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});
