// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A page's first visit with its service worker and without it (registration
// blocked), on a phone's link through the DevTools protocol (1.6 Mbit/s
// down, 750 kbit/s up, 150 ms round trip, the CPU 4 × slower), in
// alternating fresh loads: the first frame and the first contentful paint
// from the start of navigation (ms), medians and quartiles. Then, with the
// worker, the second visit with the network off. Run by offline_visits.sh.
'use strict';
const { chromium } = require('playwright-core');
const { FLAGS, median } = require('../web_load.js');

const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 21);
const NAMES = (process.env.PAGES || 'quorvana zembrilo').split(' ');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const quartiles = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `${s[Math.floor((s.length - 1) / 4)].toFixed(0)}–${s[Math.ceil((3 * (s.length - 1)) / 4)].toFixed(0)}`;
};

async function throttle(cdp) {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8) });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

// The first frame and the first contentful paint of the page now loading.
async function timings(page) {
  const time = (name) => page.evaluate((n) => (performance.getEntriesByName(n)[0] || {}).startTime, name);
  for (let i = 0; i < 2400; ++i) {
    const [frame, shown] = [await time('forms-first-frame'), await time('first-contentful-paint')];
    if (frame !== undefined && shown !== undefined) return { frame, shown };
    await sleep(25);
  }
  throw new Error(`no first frame on ${page.url()}`);
}

// One fresh first visit; with the worker, also the second visit offline.
async function visit(browser, url, withWorker) {
  const context = await browser.newContext({ serviceWorkers: withWorker ? 'allow' : 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await throttle(cdp);
  await page.goto(url, { waitUntil: 'commit' });
  const first = await timings(page);
  let offline = null;
  if (withWorker) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
      uploadThroughput: -1 });
    await context.setOffline(true);
    await page.reload({ waitUntil: 'commit' });
    offline = await timings(page);
  }
  await context.close();
  return { first, offline };
}

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of NAMES) {
      const url = `${BASE}/${name}.html`;
      const r = { with: [], without: [], offline: [] };
      for (let i = 0; i < RUNS; ++i) {
        for (const withWorker of i % 2 ? [false, true] : [true, false]) {
          const v = await visit(browser, url, withWorker);
          r[withWorker ? 'with' : 'without'].push(v.first);
          if (v.offline) r.offline.push(v.offline);
        }
      }
      const line = (what, xs) => {
        const frame = xs.map((x) => x.frame), shown = xs.map((x) => x.shown);
        console.log(`${name} ${what}: first frame ${median(frame).toFixed(0)} ms (${quartiles(frame)}), ` +
          `on screen ${median(shown).toFixed(0)} ms (${quartiles(shown)})`);
      };
      line('first visit, with the worker', r.with);
      line('first visit, worker blocked', r.without);
      line('second visit, offline', r.offline);
      const ratio = median(r.with.map((x) => x.frame)) / median(r.without.map((x) => x.frame));
      console.log(`${name} first frame with / without the worker: ${ratio.toFixed(3)} (${RUNS} runs each)`);
    }
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
