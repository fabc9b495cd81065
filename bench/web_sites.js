// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What the web benches that load pages in turn share: their settings, from
// the environment (SERVER_URL the served root; RUNS the rounds, 11 unless
// set; SITES space-separated name=folder pairs under the root, "site=site"
// unless set; PROGRAMS the pages, "quorvana zembrilo" unless set; VIEW the
// viewport, WIDTHxHEIGHTxDPR, 1366x768x1 unless set), and the order of each
// round's loads.
'use strict';

const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 11);
const SITES = (process.env.SITES || 'site=site').split(/\s+/).filter(Boolean).map((s) => s.split('='));
const PROGRAMS = (process.env.PROGRAMS || 'quorvana zembrilo').split(/\s+/).filter(Boolean);
const [WIDTH, HEIGHT, DPR] = (process.env.VIEW || '1366x768x1').split('x').map(Number);

// Round `round`'s order of `names`: each round starts one further on, so
// that no page always comes first (after another's load, or the engine's start).
function inTurn(names, round) {
  const order = names.slice();
  for (let k = 0; k < round % order.length; ++k) order.push(order.shift());
  return order;
}

// In each engine chosen (ENGINES): one load to start it, not measured, then
// RUNS rounds of each program's page from every site in turn;
// `load(browser, url, program, site)` gives one load's figures (site null for
// the load that starts the engine), and
// `report(engine, program, runs)` is given them by site name.
async function sitesInTurn(load, report) {
  const { engine, chosen } = require('../tests/web/engines');
  for (const name of chosen()) {
    const browser = engine(name);
    try {
      await load(browser, `${BASE}/${SITES[0][1]}/zembrilo.html`, 'zembrilo', null);  // not measured
      for (const program of PROGRAMS) {
        const runs = Object.fromEntries(SITES.map(([n]) => [n, []]));
        for (let i = 0; i < RUNS; ++i) {
          for (const [n, folder] of inTurn(SITES, i)) runs[n].push(await load(browser, `${BASE}/${folder}/${program}.html`, program, n));
        }
        report(name, program, runs);
      }
    } finally {
      await browser.quit();
    }
  }
}

// The lower quartile, the median and the upper quartile of xs.
function quartiles(xs) {
  const s = [...xs].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return [at(0.25), at(0.5), at(0.75)];
}

// `runs` (by site name, each load's figures as { stage: ms }) as a table,
// median [quartiles] per site: a row for each stage of `order` some load
// reached, then one for each sum the loads noted ("kind: what"), but a sum
// that is nothing in every site.
function printStages(runs, order, width) {
  const names = Object.keys(runs);
  console.log(['stage'.padEnd(width), ...names.map((n) => n.padStart(22))].join(''));
  const sums = [...new Set(names.flatMap((n) => runs[n].flatMap((s) => Object.keys(s))))]
    .filter((k) => k.includes(': ')).sort();
  for (const stage of [...order, ...sums]) {
    const figures = names.map((n) => {
      const xs = runs[n].map((s) => s[stage]).filter((x) => x !== undefined && x !== null);
      return xs.length === 0 ? null : quartiles(xs);
    });
    if (figures.every((q) => !q) || (!order.includes(stage) && figures.every((q) => !q || q[1] < 0.5))) continue;
    const cells = figures.map((q) => (q ? `${q[1].toFixed(0)} [${q[0].toFixed(0)}–${q[2].toFixed(0)}]` : '—').padStart(22));
    console.log([stage.padEnd(width), ...cells].join(''));
  }
}

module.exports = { BASE, RUNS, SITES, PROGRAMS, WIDTH, HEIGHT, DPR, inTurn, sitesInTurn, printStages };
