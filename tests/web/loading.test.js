// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// How the pages load: the faces they carry, files that never come.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, pixels } = require('./browser');

const CLIENT = { quorvana: [473, 294], zembrilo: [507, 181] };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function frame(page, name) {
  return (await pixels(page, 0, 0, ...CLIENT[name])).data;
}

// The fallback face of a phone, not the metric twin fontconfig gives for Arial here.
async function phoneFallback(page, context) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Page.enable');
  await cdp.send('Page.setFontFamilies', { fontFamilies: { standard: 'DejaVu Sans', sansSerif: 'DejaVu Sans' } });
}

test('the faces come with the page: none is fetched; a face that cannot be made leaves the fallback face', async () => {
  const cases = [
    ['the page\'s own faces', null, true],
    ['bytes through atob', () => { delete Uint8Array.fromBase64; }, true],
    ['no FontFace', () => { window.FontFace = function () { throw new TypeError('no FontFace'); }; }, false],
    ['bytes that do not decode', () => {
      const Face = window.FontFace;
      window.FontFace = function (family, bytes, descriptors) { return new Face(family, new Uint8Array(64), descriptors); };
    }, false]
  ];
  for (const name of ['quorvana', 'zembrilo']) {
    const normal = await open(name, { setup: phoneFallback });
    const want = await frame(normal.page, name);
    await normal.close();
    for (const [what, before, faces] of cases) {
      const asked = [];
      const routes = [['**/fonts/**', (route) => { asked.push(route.request().url()); return route.continue(); }]];
      const { page, errors, close } = await open(name, { before, routes, setup: phoneFallback });
      try {
        const drawn = await frame(page, name);
        assert.equal(drawn.equals(want), faces, `${name}, ${what}: drawn in the page's faces`);
        assert.equal(await page.evaluate(() => performance.getEntriesByName('forms-still').length > 0), faces,
          `${name}, ${what}: a still only in the faces it was made with`);
        assert.deepEqual(asked, [], `${name}, ${what}: no font fetched`);
        assert.deepEqual(errors, [], `${name}, ${what}`);
      } finally {
        await close();
      }
    }
  }
});

test('a file that cannot be fetched: the page says which, with no uncaught error', async () => {
  const cases = [['quorvana', 'quorvana.wasm'], ['zembrilo', 'zembrilo.wasm']];
  for (const [name, file] of cases) {
    const routes = [[`**/${file}*`, (route) => route.abort()]];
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

test('a program whose script did not run: the page says it could not be loaded', async () => {
  // The page's inline script of the program cannot set its factory.
  const before = () => Object.defineProperty(window, 'formsProgram', { value: undefined, writable: false });
  const { page, close } = await open('zembrilo', { before, waitForFrame: false });
  try {
    await page.waitForSelector('#missing:not([hidden])');
    assert.equal(await page.locator('#missing').textContent(), 'Esta página não pôde ser carregada.');
    assert.equal(await page.locator('canvas.forms-window').count(), 0, 'the still is gone');
  } finally {
    await close();
  }
});
