// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Measures both pages in headless Chromium (run through web_pages.sh). Each
// page is loaded fresh (an empty cache, a new context) in turn with its two
// references, the empty page and the floor (a trivial emscripten page), both
// drawing one canvas of the window's size; the pages are served as a static
// host serves them, precompressed. Nothing is injected into a measured page:
// its first frame is read from its performance timeline ("forms-first-frame")
// once it is there, through the DevTools protocol, and so is its first
// contentful paint: when the window (the still of its first frame) or the
// references' canvas is first on screen, since nothing else on the pages is
// contentful before it.
'use strict';
const { chromium } = require('playwright-core');

const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 11);
const { FLAGS, median, range, load } = require('./web_load');
const { inTurn } = require('./web_sites');
const { engine, chosen } = require('../tests/web/engines');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const msRange = (xs) => `${Math.min(...xs).toFixed(0)}–${Math.max(...xs).toFixed(0)}`;
// The windows' client sizes, which the reference pages' canvas takes.
const SIZES = { quorvana: [473, 294], zembrilo: [507, 181] };

async function idleCpu(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForTimeout(2000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return { script: get('ScriptDuration'), task: get('TaskDuration') };
  };
  const before = await metric();
  await page.waitForTimeout(5000);
  const after = await metric();
  await context.close();
  return { script: (after.script - before.script) * 1000, task: (after.task - before.task) * 1000 };
}

// One fresh load in an engine through the tests' driver (a new context, or
// in WebKitGTK a new browser): the first frame's and the still's times from
// the start of navigation, read from the page's timeline once they are there.
async function engineLoad(browser, url) {
  const page = await browser.open(url, { width: 1366, height: 768, dpr: 1, waitForFrame: false });
  try {
    const times = () => {
      const at = (n) => (performance.getEntriesByName(n)[0] || {}).startTime;
      return { frame: at('forms-first-frame'), still: at('forms-still') };
    };
    for (let i = 0; i < 600; ++i) {
      const t = await page.evaluate(times);
      if (t.frame !== undefined && t.frame !== null) return t;
      await sleep(25);
    }
    throw new Error(`no first frame on ${url} in ${browser.name}`);
  } finally {
    await page.close();
  }
}

// Each page's first frame in each engine (ENGINES, all three unless set),
// with the floor and the empty page loaded in turn with it.
async function engines(urlsOf) {
  for (const name of chosen()) {
    const browser = engine(name);
    try {
      await engineLoad(browser, urlsOf('zembrilo').empty);  // the engine started, not measured
      for (const program of ['quorvana', 'zembrilo']) {
        const urls = urlsOf(program);
        const runs = { page: [], floor: [], empty: [] };
        const stills = [];
        for (let i = 0; i < RUNS; ++i) {
          for (const which of inTurn(Object.keys(urls), i)) {
            const t = await engineLoad(browser, urls[which]);
            runs[which].push(t.frame);
            if (which === 'page') stills.push(t.still);
          }
        }
        const toFloor = runs.page.map((ms, i) => ms / runs.floor[i]);
        const frame = `first frame ${median(runs.page).toFixed(0)} ms (${msRange(runs.page)})`;
        console.log(`${name}: ${program}: ${frame}, still` +
          ` ${median(stills).toFixed(0)} ms; floor ${median(runs.floor).toFixed(0)} ms; empty page` +
          ` ${median(runs.empty).toFixed(0)} ms; ÷ floor ${median(toFloor).toFixed(2)} (medians of ${RUNS}` +
          ' alternating fresh loads at 1366 × 768)');
      }
    } finally {
      await browser.quit();
    }
  }
}

const urlsOf = (name) => {
  const [w, h] = SIZES[name];
  return { page: `${BASE}/site/${name}.html`, floor: `${BASE}/bench/floor.html?w=${w}&h=${h}`,
    empty: `${BASE}/bench/empty.html?w=${w}&h=${h}` };
};

async function main() {
  await engines(urlsOf);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of ['quorvana', 'zembrilo']) {
      const urls = urlsOf(name);
      const runs = { page: [], floor: [], empty: [] };
      const busy = { page: [], floor: [], empty: [] };
      const shown = { page: [], floor: [], empty: [] };
      const bytes = {};
      for (let i = 0; i < RUNS; ++i) {
        for (const which of inTurn(Object.keys(urls), i)) {
          const r = await load(browser, urls[which]);
          runs[which].push(r.ms);
          busy[which].push(r.busy);
          shown[which].push(r.shown);
          bytes[which] = r.bytes;
        }
      }
      const toFloor = runs.page.map((ms, i) => ms / runs.floor[i]);
      const toEmpty = runs.page.map((ms, i) => ms / runs.empty[i]);
      const floorToEmpty = runs.floor.map((ms, i) => ms / runs.empty[i]);
      console.log(`${name}: first frame ${median(runs.page).toFixed(0)} ms; floor ${median(runs.floor).toFixed(0)} ms;` +
        ` empty page ${median(runs.empty).toFixed(0)} ms (medians of ${RUNS} alternating fresh loads)`);
      console.log(`${name}: ÷ floor ${median(toFloor).toFixed(2)} (${range(toFloor)}); ÷ empty page` +
        ` ${median(toEmpty).toFixed(2)} (${range(toEmpty)}); floor ÷ empty page ${median(floorToEmpty).toFixed(2)}` +
        ` (${range(floorToEmpty)})`);
      const shownToEmpty = shown.page.map((ms, i) => ms / shown.empty[i]);
      console.log(`${name}: window on screen (first contentful paint) ${median(shown.page).toFixed(0)} ms; floor` +
        ` ${median(shown.floor).toFixed(0)} ms; empty page ${median(shown.empty).toFixed(0)} ms; ÷ empty page` +
        ` ${median(shownToEmpty).toFixed(2)} (${range(shownToEmpty)})`);
      console.log(`${name}: main thread busy to the first frame ${median(busy.page).toFixed(0)} ms; floor` +
        ` ${median(busy.floor).toFixed(0)} ms; empty page ${median(busy.empty).toFixed(0)} ms; ÷ floor` +
        ` ${(median(busy.page) / median(busy.floor)).toFixed(2)}, ÷ empty page` +
        ` ${(median(busy.page) / median(busy.empty)).toFixed(2)}`);
      console.log(`${name}: transferred ${bytes.page} bytes (page with its fonts, code, WebAssembly, as sent); floor` +
        ` ${bytes.floor}, empty page ${bytes.empty}`);
      const idle = await idleCpu(browser, urls.page);
      console.log(`${name}: idle over 5 s: script ${idle.script.toFixed(1)} ms, all tasks ${idle.task.toFixed(1)} ms`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
