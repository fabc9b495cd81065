// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A page's first visit with its service worker and without it (registration
// blocked), on a phone's link through the DevTools protocol (1.6 Mbit/s
// down, 750 kbit/s up, 150 ms round trip, the CPU 4 × slower), in
// alternating fresh loads: the first frame and the first contentful paint
// from the start of navigation (ms), medians and quartiles. Then the second
// visit on the same link (with the worker: the page from the network, the
// WebAssembly from its cache) and, with the worker, the third with the
// network off. Run by offline_visits.sh.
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

const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const NO_LINK = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

async function throttle(cdp) {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', LINK);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

// The page's throttling does not reach its service worker, which fetches on
// its own: each worker is given the same link when it appears and again
// before each visit (what is set when it appears does not always hold),
// through the browser's session, one message to the worker's target at a
// time.
function throttleWorkers(browserSession) {
  const workers = new Map();  // target id: function(method, params) sending to it
  let id = 0;
  browserSession.on('Target.targetCreated', ({ targetInfo }) => {
    if (targetInfo.type !== 'service_worker') return;
    const attached = browserSession.send('Target.attachToTarget', { targetId: targetInfo.targetId, flatten: false });
    const send = (method, params) => attached.then(({ sessionId }) => browserSession.send('Target.sendMessageToTarget',
      { sessionId, message: JSON.stringify({ id: ++id, method, params }) }));
    workers.set(targetInfo.targetId, send(
      'Network.enable', {}).then(() => send('Network.emulateNetworkConditions', LINK)).then(() => send));
  });
  browserSession.on('Target.targetDestroyed', ({ targetId }) => workers.delete(targetId));
  return {
    ready: async () => {
      const sends = await Promise.all(workers.values());
      for (const send of sends) await send('Network.emulateNetworkConditions', LINK);
      return sends;
    },
    offline: async () => {
      for (const send of await Promise.all(workers.values())) await send('Network.emulateNetworkConditions', NO_LINK);
    }
  };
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

// One fresh first visit and a second; with the worker, also one offline.
async function visit(browser, workers, url, withWorker) {
  const context = await browser.newContext({ serviceWorkers: withWorker ? 'allow' : 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await throttle(cdp);
  await page.goto(url, { waitUntil: 'commit' });
  const first = await timings(page);
  if (withWorker) await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(500);  // the rest of the first visit's requests (the worker's too)
  await workers.ready();
  await page.reload({ waitUntil: 'commit' });
  const second = await timings(page);
  let offline = null;
  if (withWorker) {
    await cdp.send('Network.emulateNetworkConditions', NO_LINK);
    await workers.offline();
    await context.setOffline(true);
    await page.reload({ waitUntil: 'commit' });
    offline = await timings(page);
  }
  await context.close();
  return { first, second, offline };
}

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  const browserSession = await browser.newBrowserCDPSession();
  const workers = throttleWorkers(browserSession);
  await browserSession.send('Target.setDiscoverTargets', { discover: true });
  try {
    for (const name of NAMES) {
      const url = `${BASE}/${name}.html`;
      const r = { with: [], without: [], withAgain: [], withoutAgain: [], offline: [] };
      for (let i = 0; i < RUNS; ++i) {
        for (const withWorker of i % 2 ? [false, true] : [true, false]) {
          const v = await visit(browser, workers, url, withWorker);
          r[withWorker ? 'with' : 'without'].push(v.first);
          r[withWorker ? 'withAgain' : 'withoutAgain'].push(v.second);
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
      line('second visit, with the worker', r.withAgain);
      line('second visit, worker blocked', r.withoutAgain);
      line('third visit, offline', r.offline);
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
