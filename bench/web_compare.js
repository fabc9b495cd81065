// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compares each page of this build's site with the same page of another
// site (run through web_compare.sh): fresh loads in pairs, one of each, in
// alternating order, so both see the same state of the machine; each pair
// gives one ratio (this ÷ other) of when the window was first on screen
// (first contentful paint) and of the program's first frame. Prints the
// median ratio and a 95 % interval of that median (bootstrap): a change
// whose interval holds 1 is not told apart from the noise.
'use strict';
const { chromium } = require('playwright-core');
const { FLAGS, median, load } = require('./web_load');

const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 30);

function interval(ratios) {
  const medians = [];
  for (let k = 0; k < 2000; ++k) medians.push(median(ratios.map(() => ratios[Math.floor(Math.random() * ratios.length)])));
  medians.sort((a, b) => a - b);
  return [medians[50], medians[1949]];
}

async function main() {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of ['quorvana', 'zembrilo']) {
      const urls = { site: `${BASE}/site/${name}.html`, other: `${BASE}/other/${name}.html` };
      const ratios = { shown: [], ms: [] };
      const medians = { site: { shown: [], ms: [] }, other: { shown: [], ms: [] } };
      for (let i = 0; i < RUNS; ++i) {
        const r = {};
        for (const which of i % 2 ? ['other', 'site'] : ['site', 'other']) r[which] = await load(browser, urls[which]);
        for (const k of ['shown', 'ms']) {
          ratios[k].push(r.site[k] / r.other[k]);
          medians.site[k].push(r.site[k]);
          medians.other[k].push(r.other[k]);
        }
      }
      for (const [k, what] of [['shown', 'window on screen'], ['ms', 'program\'s first frame']]) {
        const [lo, hi] = interval(ratios[k]);
        console.log(`${name}: ${what} ${median(medians.site[k]).toFixed(0)} ms against ${median(medians.other[k]).toFixed(0)}` +
          ` ms; this ÷ other ${median(ratios[k]).toFixed(2)} (95 % interval ${lo.toFixed(2)}–${hi.toFixed(2)}, ${RUNS} pairs)`);
      }
    }
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
