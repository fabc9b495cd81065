// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo.html in headless Chromium: centring in the viewport, the evasive
// "Não" under the pointer and under a finger, its beep, the keyboard, and
// every way of ending.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, settled, windowRect, pixels, naoGlyph, centre, at, waitClosed } = require('./browser');

// btnSim's centre as the program's description places it (run.sh names the build's facts file).
const [simX, simY, simW, simH] = require(process.env.PRODUCT_FACTS).zembrilo.controls.btnSim.rect;
const SIM_CENTRE = [simX + Math.floor(simW / 2), simY + Math.floor(simH / 2)];

// "Sim" in client pixels, where the window description puts it.
const SIM = { x: 156, y: 129, width: 75, height: 40 };
const overSim = ([x, y]) => x >= SIM.x && x < SIM.x + SIM.width && y >= SIM.y && y < SIM.y + SIM.height;

test('the dialog is centred in the viewport as on a screen of that size', async () => {
  for (const [w, h] of [[800, 600], [1024, 768], [515, 300]]) {
    const { page, errors, close } = await open('zembrilo', { options: { viewport: { width: w, height: h } } });
    try {
      assert.equal(await page.title(), 'Erro do sistema');
      const r = await windowRect(page);
      // The outer 515 × 208 centred, the client area inside its 4-pixel sides and 19-pixel caption.
      const left = Math.trunc((w - 515) / 2), top = Math.trunc((h - 208) / 2);
      assert.deepEqual([r.x, r.y, r.width, r.height], [left + 4, top + 23, 507, 181], `${w} × ${h}`);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('"Não" jumps from the pointer, silently before the first gesture, with a beep after it', async () => {
  const { page, errors, close } = await open('zembrilo');
  try {
    const first = await naoGlyph(page);
    await page.mouse.move(...(await at(page, ...centre(first))));
    let moved = await naoGlyph(page);
    assert.notDeepEqual(moved, first, 'the button jumped');
    assert.equal(await page.evaluate(() => __audio.started.length), 0, 'no sound before a gesture');

    await page.mouse.click(...(await at(page, 490, 100)));  // bare surface: a gesture, no effect
    for (let i = 0; i < 3; ++i) {
      const before = await page.evaluate(() => __audio.started.length);
      const from = moved;
      await page.mouse.move(...(await at(page, ...centre(from))));
      await page.waitForFunction((n) => __audio.started.length > n, before);
      moved = await naoGlyph(page);
      const beep = await page.evaluate(() => {
        const s = __audio.started[__audio.started.length - 1];
        return { rate: s.rate, length: s.samples.length, loud: Math.max(...s.samples.map(Math.abs)) };
      });
      assert.equal(beep.length, Math.round(beep.rate * 0.16), 'the 160-ms alert');
      assert.ok(beep.loud > 0.1, 'the alert is audible');
      // Within the placement ranges: left 2..429, top 2..139 (the glyph sits inside the button).
      assert.ok(moved.x0 >= 2 && moved.x1 < 429 + 75 && moved.y0 >= 2 && moved.y1 < 139 + 40, JSON.stringify(moved));
    }
    assert.notEqual(await windowRect(page), null);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a tap on "Não" is a move over it first: it escapes the finger and nothing ends', async () => {
  const { page, errors, close } = await open('zembrilo', { options: { hasTouch: true } });
  try {
    for (let i = 0; i < 3; ++i) {
      let before = await naoGlyph(page);
      // Where "Não" has landed on "Sim", a tap would press "Sim" once "Não"
      // escapes: chase it off "Sim" with the pointer first.
      while (overSim(centre(before))) {
        await page.mouse.move(...(await at(page, ...centre(before))));
        await settled(page);
        before = await naoGlyph(page);
      }
      await page.touchscreen.tap(...(await at(page, ...centre(before))));
      await settled(page);
      assert.notDeepEqual(await naoGlyph(page), before, `tap ${i + 1}`);
    }
    assert.notEqual(await windowRect(page), null);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('keys that press "Não" or move the focus leave the dialog open and "Não" in place', async () => {
  const { page, errors, close } = await open('zembrilo');
  try {
    const first = await naoGlyph(page);
    for (const keys of [['Escape'], ['n'], ['Shift+N'], ['Alt+n'], ['Tab', 'Enter'], ['Space'], ['ArrowLeft'],
      ['ArrowDown'], ['Enter'], ['Shift+Tab'], ['ArrowUp'], ['Space']]) {
      for (const k of keys) await page.keyboard.press(k);
      await settled(page);
      assert.notEqual(await windowRect(page), null, keys.join(' '));
    }
    assert.deepEqual(await naoGlyph(page), first, 'no key moves "Não"');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('every way of pressing "Sim" ends the program, and the page says so', async () => {
  const ways = [['Enter'], ['s'], ['Shift+S'], ['Alt+s'], ['Space'], ['Tab', 'Tab', 'Enter'],
    ['ArrowRight', 'ArrowUp', 'Enter'], ['click']];
  for (const keys of ways) {
    const { page, errors, close } = await open('zembrilo');
    try {
      for (const k of keys) {
        if (k === 'click') await page.mouse.click(...(await at(page, ...SIM_CENTRE)));
        else await page.keyboard.press(k);
      }
      assert.equal(await waitClosed(page), '0', keys.join(' '));
      assert.equal(await page.locator('canvas').count(), 0);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('the ended page opens the program again, as it first opened', async () => {
  const { page, errors, close } = await open('zembrilo');
  try {
    const first = await pixels(page, 0, 0, 507, 181);
    await page.keyboard.press('Enter');
    assert.equal(await waitClosed(page), '0');
    await page.locator('.forms-ended button').click();
    await page.waitForFunction(() => Module.forms && Module.forms.firstFrame !== undefined && Module.forms.canvas);
    assert.equal(await page.locator('.forms-ended').count(), 0);
    assert.ok((await pixels(page, 0, 0, 507, 181)).data.equals(first.data), 'the same first frame');
    await page.keyboard.press('Enter');
    assert.equal(await waitClosed(page), '0', 'and it ends again');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
