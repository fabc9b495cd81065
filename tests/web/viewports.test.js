// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Both pages on phones, a tablet and a desktop: the window whole in the
// viewport with its caption bar, reduced evenly only where it does not fit,
// drawn at the device's resolution, and every control reached by a tap or a
// click at that scale.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { open, settled, windowRect, frameRects, pixels, naoGlyph, centre, at, waitClosed } = require('./browser');

const VIEWPORTS = [
  { width: 360, height: 640, dpr: 3, touch: true },
  { width: 390, height: 844, dpr: 3, touch: true },
  { width: 844, height: 390, dpr: 3, touch: true },
  { width: 768, height: 1024, dpr: 2, touch: true },
  { width: 1366, height: 768, dpr: 1, touch: false },
  { width: 300, height: 400, dpr: 2, touch: true }  // below the smallest phone: smaller still, still whole
];
const PROGRAMS = {
  quorvana: { title: 'Quorvana!!!', client: [473, 294], close: true },
  zembrilo: { title: 'Erro do sistema', client: [507, 181], close: false }
};
const label = (v) => `${v.width} × ${v.height} at ${v.dpr}`;

// Each page's first frame at each viewport, kept where run.sh says
// (SCREENSHOTS) as a person would see it, one CSS pixel to a pixel.
async function keepScreenshot(page, name, v) {
  if (!process.env.SCREENSHOTS) return;
  fs.mkdirSync(process.env.SCREENSHOTS, { recursive: true });
  await page.screenshot({ path: path.join(process.env.SCREENSHOTS, `${name}-${v.width}x${v.height}.png`), scale: 'css' });
}

function openAt(name, v) {
  return open(name, {
    options: { viewport: { width: v.width, height: v.height }, deviceScaleFactor: v.dpr, hasTouch: v.touch,
      isMobile: v.touch }
  });
}

// A tap where there is a touch screen, else a click.
async function press(page, v, x, y) {
  const [px, py] = await at(page, x, y);
  if (v.touch) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
}

// Checks the window is whole and evenly fitted, its caption above the client
// area; returns the fit.
async function assertFitted(page, v, program) {
  const r = await windowRect(page);
  const { frame, caption, title, titleBox, icon, close } = await frameRects(page);
  const where = label(v);
  // Whole: inside the viewport, with no way to scroll.
  assert.ok(frame.x >= 0 && frame.y >= 0 && frame.right <= v.width + 0.01 && frame.bottom <= v.height + 0.01,
    `${where}: frame ${JSON.stringify(frame)}`);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.documentElement.scrollWidth <= innerWidth]),
    [0, 0, true], where);
  // At its own size wherever it fits, else by the largest factor that fits.
  const [ow, oh] = [frame.width / r.fit, frame.height / r.fit];
  const fits = ow <= v.width && oh <= v.height;
  assert.equal(r.fit, fits ? 1 : Math.min(v.width / ow, v.height / oh), where);
  if (!fits) assert.ok(Math.abs(frame.right - v.width) < 0.01 || Math.abs(frame.bottom - v.height) < 0.01, where);
  // Evenly: the client area keeps its proportions, and its backing store is
  // its CSS size times the device-pixel ratio.
  const [cw, ch] = program.client;
  assert.equal(r.scale, r.fit * v.dpr, where);
  assert.deepEqual(r.backing, [Math.round(cw * r.scale), Math.round(ch * r.scale)], where);
  assert.deepEqual([r.width * v.dpr, r.height * v.dpr].map(Math.round), r.backing, where);
  assert.ok(Math.abs(r.width / r.height - cw / ch) < 0.01, where);
  // The caption bar above the client area, its title shown whole.
  assert.equal(title, program.title, where);
  assert.ok(caption.bottom <= r.y + 0.01 && caption.y >= frame.y && caption.width > 0.9 * r.width, where);
  assert.ok(titleBox.width > 0 && titleBox.right <= caption.right + 0.01, where);
  assert.equal(close !== null, program.close, `${where}: close box`);
  assert.equal(icon !== null, program.close, `${where}: icon`);
  return r.fit;
}

test('quorvana fits every viewport: caption, photographs, "Sobre..." and the close box', async () => {
  for (const v of VIEWPORTS) {
    const { page, errors, close } = await openAt('quorvana', v);
    try {
      await assertFitted(page, v, PROGRAMS.quorvana);
      await keepScreenshot(page, 'quorvana', v);
      for (const [x, y] of [[100, 100], [330, 100]]) {
        const before = await page.evaluate(() => __audio.started.length);
        await press(page, v, x, y);
        await page.waitForFunction((n) => __audio.started.length > n, before);
      }
      const rates = await page.evaluate(() => __audio.started.map((s) => s.samples.length));
      assert.notEqual(rates[0], rates[1], `${label(v)}: each photograph its own sound`);

      await press(page, v, 450, 286);
      const box = page.locator('dialog.forms-message-box');
      await box.waitFor();
      const b = await box.boundingBox();
      assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.width <= v.width && b.y + b.height <= v.height,
        `${label(v)}: About box ${JSON.stringify(b)}`);
      await box.locator('button').click();
      await box.waitFor({ state: 'detached' });

      const { close: closeBox } = await frameRects(page);
      if (v.touch) await page.touchscreen.tap(closeBox.x + closeBox.width / 2, closeBox.y + closeBox.height / 2);
      else await page.mouse.click(closeBox.x + closeBox.width / 2, closeBox.y + closeBox.height / 2);
      assert.equal(await waitClosed(page), '0', label(v));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});


test('zembrilo fits every viewport, centred: "Não" escapes a tap or a click, "Sim" ends it', async () => {
  for (const v of VIEWPORTS) {
    const { page, errors, close } = await openAt('zembrilo', v);
    try {
      const fit = await assertFitted(page, v, PROGRAMS.zembrilo);
      await keepScreenshot(page, 'zembrilo', v);
      const { frame } = await frameRects(page);
      // Centred where there is room on both sides.
      assert.ok(Math.abs(frame.x + frame.width / 2 - v.width / 2) <= 1, `${label(v)}: centred across`);
      assert.ok(Math.abs(frame.y + frame.height / 2 - v.height / 2) <= 1, `${label(v)}: centred down`);
      // "Não" jumps before the press lands: the press finds no button there.
      // Where it would land on "Sim", chase it off with a pointer move first.
      let before = await naoGlyph(page);
      const onSim = ([x, y]) => x >= 146 && x < 241 && y >= 119 && y < 179;
      while (onSim(centre(before))) {
        await page.mouse.move(...(await at(page, ...centre(before))));
        await settled(page);
        before = await naoGlyph(page);
      }
      await press(page, v, ...centre(before));
      await settled(page);
      const after = await naoGlyph(page);
      assert.notDeepEqual(after, before, `${label(v)} (fit ${fit}): "Não" jumped`);
      assert.ok(after.x0 >= 1 && after.x1 <= 505 && after.y0 >= 1 && after.y1 <= 180, JSON.stringify(after));
      assert.notEqual(await windowRect(page), null, `${label(v)}: still open`);

      await press(page, v, 156 + 37, 129 + 20);
      assert.equal(await waitClosed(page), '0', label(v));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('a turned phone fits the window again, drawn anew at the new scale', async () => {
  const v = VIEWPORTS[1];
  const { page, errors, close } = await openAt('quorvana', v);
  try {
    const portrait = await windowRect(page);
    await page.setViewportSize({ width: v.height, height: v.width });
    await page.waitForFunction((b) => Module.forms.canvas.width !== b, portrait.backing[0]);
    await settled(page);
    await assertFitted(page, VIEWPORTS[2], PROGRAMS.quorvana);
    // Drawn again: the photograph's frame is there, not a cleared canvas.
    const shown = await pixels(page, 0, 0, 473, 294);
    const grey = (i, j) => shown.px(i, j).join() === '192,192,192';
    assert.ok(grey(Math.round(5 * shown.scale), Math.round(5 * shown.scale)), 'the window face is drawn');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('where the window fits, a phone draws the very pixels a desktop screen of its density draws', async () => {
  for (const name of ['quorvana', 'zembrilo']) {
    const frames = [];
    for (const v of [VIEWPORTS[2], { width: 1366, height: 768, dpr: 3, touch: false }]) {
      const { page, errors, close } = await openAt(name, v);
      try {
        assert.equal((await windowRect(page)).fit, 1, label(v));
        frames.push((await pixels(page, 0, 0, ...PROGRAMS[name].client)).data);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    }
    assert.ok(frames[0].equals(frames[1]), name);
  }
});
