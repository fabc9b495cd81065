// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The still of the first frame, shown before the program is in: the same
// pixels as the program's first frame at every device-pixel ratio and fit,
// with its caption bar, replaced without a visible change, and input given
// to it delivered to the program.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, settled, waitClosed } = require('./browser');

const FACTS = require(process.env.PRODUCT_FACTS);
const PROGRAMS = {
  quorvana: { title: FACTS.quorvana.caption, client: [473, 294], close: true },
  zembrilo: { title: FACTS.zembrilo.caption, client: [507, 181], close: false }
};
const VIEWPORTS = [
  { width: 1366, height: 768, dpr: 1, touch: false },
  { width: 768, height: 1024, dpr: 2, touch: true },
  { width: 390, height: 844, dpr: 3, touch: true },  // fitted: both windows are wider
  { width: 360, height: 640, dpr: 2, touch: true }   // fitted at another ratio
];

// Opens a page with its WebAssembly held back until `release()`, once its
// still is on the page.
async function openHeld(name, v) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const hold = async (route) => {
    await released;
    await route.continue();
  };
  const opened = await open(name, {
    options: { viewport: { width: v.width, height: v.height }, deviceScaleFactor: v.dpr, hasTouch: v.touch,
      isMobile: v.touch },
    routes: [[`**/${name}.wasm*`, hold]], waitForFrame: false
  });
  await opened.page.waitForFunction(() => performance.getEntriesByName('forms-still').length > 0, null,
    { timeout: 10000 });
  return { ...opened, release };
}

// The backing store of the window's canvas on the page (the still's or the program's).
async function backing(page) {
  return page.evaluate(() => {
    const c = document.querySelector('canvas.forms-window');
    return [c.width, c.height, Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join()];
  });
}

// The caption bar on the page: its title, and whether it has an icon and a close box.
async function caption(page) {
  return page.evaluate(() => {
    const frame = document.querySelector('.forms-frame');
    return [frame.querySelector('.title').textContent, !!frame.querySelector('.icon'), !!frame.querySelector('.close')];
  });
}

async function live(page) {
  await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
  await settled(page);
}

// The page coordinates of the middle of a client pixel on the window's canvas.
async function pointOf(page, name, [cx, cy]) {
  return page.evaluate(([cx, cy, width]) => {
    const c = document.querySelector('canvas.forms-window');
    const r = c.getBoundingClientRect();
    const scale = c.width / width;
    const middle = (p) => (Math.round(p * scale) + Math.round((p + 1) * scale)) / 2 / devicePixelRatio;
    return [r.x + middle(cx), r.y + middle(cy)];
  }, [cx, cy, PROGRAMS[name].client[0]]);
}

test('the still is the program\'s first frame at every ratio and fit, and gives way to it unseen', async () => {
  for (const name of ['quorvana', 'zembrilo']) {
    const program = PROGRAMS[name];
    for (const v of VIEWPORTS) {
      const where = `${name} at ${v.width} × ${v.height}, ratio ${v.dpr}`;
      const { page, errors, close, release } = await openHeld(name, v);
      try {
        assert.equal(await page.evaluate(() => window.Module === undefined || !Module.forms), true,
          `${where}: the program is not in yet`);
        assert.deepEqual(await caption(page), [program.title, program.close, program.close], `${where}: caption bar`);
        const still = await backing(page);
        const shown = await page.screenshot();
        release();
        await live(page);
        const [w, h, data] = await backing(page);
        assert.deepEqual([w, h], still.slice(0, 2), where);
        assert.ok(data === still[2], `${where}: the still's pixels are the first frame's`);
        assert.ok(shown.equals(await page.screenshot()), `${where}: the page looks the same`);
        assert.equal(await page.locator('canvas.forms-window').count(), 1, `${where}: the still is gone`);
        assert.equal(await page.locator('.forms-frame').count(), 1, `${where}: one caption bar`);
        // The program's script, the faces and the still's pictures are in the
        // page: the WebAssembly is all it asks for, and what the first frame
        // does not need (quorvana's sounds) only once the WebAssembly is in,
        // so as not to share the link with it.
        const later = name === 'quorvana' ? [[`${name}.media`, true]] : [];
        await page.waitForFunction((n) => performance.getEntriesByType('resource').length >= n, 1 + later.length);
        assert.deepEqual(await page.evaluate(() => {
          const files = performance.getEntriesByType('resource');
          const wasmIn = files[0].responseEnd;
          return files.map((r) => [new URL(r.name).pathname.split('/').pop(), r.startTime >= wasmIn]);
        }), [[`${name}.wasm`, false], ...later],
        `${where}: only the WebAssembly is fetched, then what the first frame does not need`);
        await page.locator('.forms-mirror').waitFor({ state: 'attached' });
        assert.deepEqual(errors, [], where);
      } finally {
        await close();
      }
    }
  }
});

test('input given to the still reaches the program once it is in', async () => {
  const v = VIEWPORTS[2];
  const cases = [
    // A tap on "Sobre..." opens the About box.
    ['quorvana', async (page) => page.touchscreen.tap(...(await pointOf(page, 'quorvana', [450, 286]))),
      async (page) => {
        await page.locator('dialog.forms-message-box[open]').waitFor({ timeout: 10000 });
        assert.equal(await page.locator('dialog.forms-message-box .caption').innerText(), FACTS.quorvana.about.title);
      }],
    // The close box ends quorvana.
    ['quorvana', async (page) => {
      const b = await page.locator('.forms-frame .close').boundingBox();
      await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    }, async (page) => assert.equal(await waitClosed(page), '0')],
    // A tap on "Sim" ends zembrilo.
    ['zembrilo', async (page) => page.touchscreen.tap(...(await pointOf(page, 'zembrilo', [156 + 37, 129 + 20]))),
      async (page) => assert.equal(await waitClosed(page), '0')],
    // Enter presses "Sim", which has the focus.
    ['zembrilo', async (page) => page.keyboard.press('Enter'), async (page) => assert.equal(await waitClosed(page), '0')]
  ];
  for (const [name, give, check] of cases) {
    const { page, errors, close, release } = await openHeld(name, v);
    try {
      await give(page);
      await page.waitForTimeout(200);
      assert.equal(await page.locator('dialog.forms-message-box, .forms-ended').count(), 0,
        `${name}: nothing happens before the program is in`);
      release();
      await check(page);
      assert.deepEqual(errors, [], name);
    } finally {
      await close();
    }
  }
});
