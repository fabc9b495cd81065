// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// One fresh load of a page in headless Chromium, read from outside: nothing
// is injected into the page; its first frame ("forms-first-frame") and its
// first contentful paint are read from its performance timeline through the
// DevTools protocol once they are there. Shared by web_pages.js and
// web_compare.js.
'use strict';

const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => sorted(xs)[Math.floor(xs.length / 2)];
const range = (xs) => `${sorted(xs)[0].toFixed(2)}–${sorted(xs)[xs.length - 1].toFixed(2)}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One fresh load: the first frame's time from the start of navigation (ms),
// when it was first on screen (ms), the main thread's busy time up to the
// first frame (ms; less swayed by a loaded machine than the wall clock), and
// the bytes the page transferred (encoded, as they came over the wire).
async function load(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Performance.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url, { waitUntil: 'commit' });
  const time = (name) => `(performance.getEntriesByName('${name}')[0] || {}).startTime`;
  const ask = async (expression) => (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  let ms, busy, shown;
  for (let i = 0; i < 600 && shown === undefined; ++i) {
    await sleep(25);
    if (ms === undefined && (ms = await ask(time('forms-first-frame'))) !== undefined) {
      const { metrics } = await cdp.send('Performance.getMetrics');
      busy = metrics.find((m) => m.name === 'TaskDuration').value * 1000;
    }
    if (ms !== undefined) shown = await ask(time('first-contentful-paint'));
  }
  if (shown === undefined) throw new Error(`no first frame on screen on ${url}`);
  await sleep(200);  // the rest of the page's requests
  await context.close();
  return { ms, shown, busy, bytes };
}

module.exports = { FLAGS, median, range, load };
