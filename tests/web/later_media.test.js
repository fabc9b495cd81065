// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's sounds come after its first frame (quorvana.media), in each
// browser engine (ENGINES, see engines.js): clicks given before they arrive
// play once they do, in order and sample for sample; a file that never comes
// says nothing until a click needs it, then the page says it is missing.
// The test's server holds the file back (static_server.js: /held/KEY/NAME/)
// until the test releases it, or refuses it.
'use strict';
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { engine, chosen } = require('./engines');
const { ROOT, at, settled, readWave } = require('./browser');

const SITE = process.env.SERVER_URL;
const VIEW = { width: 1366, height: 768, dpr: 1, touch: false };
const NORMAL = [100, 100];
const SICK = [330, 100];
const ABOUT = [450, 286];
const MISSING = 'Esta página não pôde ser carregada: falta quorvana.media.';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let holds = 0;
// A key of its own for each page whose sounds are held back.
const heldPrefix = (engineName) => {
  const key = `${engineName}-${process.pid}-${++holds}`;
  return { key, prefix: `held/${key}/quorvana.media/` };
};
const release = async (key, how = '') => assert.equal((await fetch(`${SITE}/release/${key}${how}`)).status, 200);

const said = (page) => page.evaluate(() => {
  const p = document.querySelector('#missing');
  return p.hidden ? null : p.textContent;
});
const windows = (page) => page.evaluate(() => document.querySelectorAll('canvas.forms-window').length);
const samplesOf = (got) => got.map((s) => [s.rate, s.samples]);
const want = (...files) => files.map((f) => {
  const w = readWave(path.join(ROOT, 'assets/quorvana', f));
  return [w.rate, w.samples];
});

describe('quorvana\'s sounds after its first frame', { concurrency: 1 }, () => {
  for (const engineName of chosen()) {
    describe(engineName, { concurrency: 1 }, () => {
      const browser = engine(engineName);
      after(() => browser.quit());
      const open = (prefix) => browser.open(`${SITE}/${prefix}quorvana.html`, VIEW);

      test('clicks given before the sounds arrive play once they do, one each, in order, sample for sample',
        async () => {
          const { key, prefix } = heldPrefix(engineName);
          const page = await open(prefix);
          try {
            await page.click(...(await at(page, ...SICK)));
            await page.click(...(await at(page, ...NORMAL)));
            await settled(page);
            await sleep(300);
            assert.equal(await page.evaluate(() => __audio.started.length), 0, 'nothing plays before they arrive');
            assert.deepEqual([await said(page), await windows(page)], [null, 1]);
            await release(key);
            await page.waitForFunction(() => __audio.started.length >= 2, null, { timeout: 10000 });
            await sleep(300);
            const got = await page.evaluate(() => __audio.started);
            assert.deepEqual(samplesOf(got), want('sick-cow.wav', 'normal-cow.wav'));
            // The second click's sound stops the first's, as it does once they are in.
            assert.deepEqual(await page.evaluate(() => [__audio.overlaps, __audio.stops >= 1]), [0, true]);
            assert.equal(await page.evaluate(() => Module.forms.audio && Module.forms.audio.state), 'running',
              'heard, not only started');
            await page.click(...(await at(page, ...SICK)));
            await page.waitForFunction(() => __audio.started.length === 3);
            assert.deepEqual(samplesOf([await page.evaluate(() => __audio.started[2])]), want('sick-cow.wav'));
            assert.deepEqual(await page.errors(), []);
          } finally {
            await page.close();
          }
        });

      test('a sounds file that never comes: no word of it until a click needs it, then the page says it is missing',
        async () => {
          // [how it fails, a click on a photograph given before it fails]
          const cases = [['refused', false], ['refused', true], ['held, then refused', true]];
          for (const [how, early] of cases) {
            const what = `${how}, ${early ? 'clicked before' : 'clicked after'}`;
            const held = heldPrefix(engineName);
            const page = await open(how === 'refused' ? 'without/quorvana.media/' : held.prefix);
            try {
              if (early) await page.click(...(await at(page, ...NORMAL)));
              if (how !== 'refused') {
                await settled(page);
                await sleep(200);
                assert.deepEqual([await said(page), await windows(page)], [null, 1], `${what}: waiting`);
                await release(held.key, '?fail');
              }
              if (!early) {
                await page.waitForFunction(() => Module.forms.media && Module.forms.media.ended);
                await sleep(200);
                assert.deepEqual([await said(page), await windows(page)], [null, 1], `${what}: no word before a click`);
                // The program runs on: the About box opens and closes.
                await page.click(...(await at(page, ...ABOUT)));
                await page.waitForFunction(() => document.querySelector('dialog.forms-message-box[open]'));
                await page.press('Escape');
                await page.waitForFunction(() => !document.querySelector('dialog.forms-message-box'));
                await page.click(...(await at(page, ...NORMAL)));
              }
              await page.waitForFunction(() => !document.querySelector('#missing').hidden, null, { timeout: 10000 });
              assert.deepEqual([await said(page), await windows(page)], [MISSING, 0], what);
              assert.equal(await page.evaluate(() => __audio.started.length), 0, what);
              const errors = (await page.errors()).filter((e) => !/Failed to load resource|404/.test(e));
              assert.deepEqual(errors, [], what);
            } finally {
              await page.close();
            }
          }
        });
    });
  }
});
