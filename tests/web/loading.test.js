// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// How the pages load: fonts that come late, files that never come.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, pixels } = require('./browser');

const CLIENT = { quorvana: [473, 294], zembrilo: [507, 181] };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function frame(page, name) {
  return (await pixels(page, 0, 0, ...CLIENT[name])).data;
}

test('fonts that come after the wait: built with the fallback face, then built again as with them', async () => {
  for (const name of ['quorvana', 'zembrilo']) {
    const normal = await open(name);
    const want = await frame(normal.page, name);
    await normal.close();

    // Held back well past the page's wait for them (3 s), as on a slow network.
    const held = [];
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const hold = async (route) => {
      held.push(route.request().url());
      await released;
      await route.continue();
    };
    // The fallback face of a phone, not the metric twin fontconfig gives for Arial here.
    const setup = async (page, context) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Page.enable');
      await cdp.send('Page.setFontFamilies', { fontFamilies: { standard: 'DejaVu Sans', sansSerif: 'DejaVu Sans' } });
    };
    const { page, errors, close } = await open(name, { routes: [['**/fonts/*.woff2', hold]], setup, waitForFrame: false });
    try {
      await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined,
        null, { timeout: 10000 });
      assert.equal(held.length, 2, 'both faces asked for');
      const fallback = await frame(page, name);
      assert.notDeepEqual(fallback, want, 'the first frame is drawn in the fallback face');
      await page.evaluate(() => { Module.forms.builtWithFallback = true; });
      release();
      await page.waitForFunction(() => Module.forms && !Module.forms.builtWithFallback &&
        Module.forms.firstFrame !== undefined);
      assert.deepEqual(await frame(page, name), want, `${name}: the final frame is the normal one`);
      assert.equal(await page.locator('canvas.forms-window').count(), 1, 'one window on the page');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('a file that cannot be fetched: the page says which, with no uncaught error', async () => {
  const cases = [['quorvana', 'quorvana.wasm'], ['zembrilo', 'zembrilo.js'],
    ['quorvana', 'fonts/LiberationSans-Bold.woff2']];
  for (const [name, file] of cases) {
    const routes = [[`**/${file}`, (route) => route.abort()]];
    const { page, errors, close } = await open(name, { routes, waitForFrame: false });
    try {
      await page.waitForSelector('#missing:not([hidden])');
      assert.equal(await page.locator('#missing').textContent(), `Esta página não pôde ser carregada: falta ${file}.`);
      await sleep(200);
      assert.equal(await page.locator('canvas.forms-window').count(), 0, file);
      assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), [], file);
    } finally {
      await close();
    }
  }
});
