// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Where the time from the start of navigation to the window on screen (the
// first contentful paint) goes in Chromium, read from Chromium's own trace
// (DevTools' Tracing, every process), for each page of the sites given and
// for its same-pixels page (the window's first frame as one inline lossless
// WebP, web_references.js), loaded fresh in turn, each round in another
// order (run through web_trace.sh). Per load, in the page's renderer:
//   - when it reached each point: the navigation committed, the document's
//     parsing begun, the page's scripts run (each script's end), the still
//     drawn (its mark), the frame that put the window on screen begun on the
//     main thread, committed, drawn by the display compositor, and on screen;
//     how many frames were committed and how many of them the display
//     compositor found nothing visible in (a frame drawn before the
//     browser showed the new page);
//   - the main thread's time up to then by what it did (the innermost traced
//     event's own time, an event the table does not name counted as the
//     nearest enclosing one it names): the navigation's commit, HTML parsing,
//     script compiling and running, style, layout, painting and committing
//     frames, image decoding, font decoding, WebAssembly, garbage collection,
//     the rest, and idle (no task running);
//   - the other threads' busy time up to then: the renderer's raster and
//     image workers and compositor, the display compositor.
// Prints medians [quartiles] of each over the rounds. The trace costs the page
// time of its own: its figures are for telling where time goes, the
// untraced ones are web_pages.sh's.
// SITES: space-separated name=folder pairs under the served root (default
// "site=site"); PROGRAMS (default "quorvana zembrilo"); VIEW WIDTHxHEIGHTxDPR
// (default 1366x768x1); REFERENCES, the served folder (as /refs) the
// same-pixels pages are written to; THROTTLED=1 the phone's link and CPU;
// TRACES a folder that keeps each load's trace.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { FLAGS } = require('./web_load');
const { engine } = require('../tests/web/engines');
const { writeReferences } = require('./web_references');

const { BASE, RUNS, SITES, PROGRAMS, WIDTH, HEIGHT, DPR, inTurn } = require('./web_sites');
const REFS = process.env.REFERENCES;
const THROTTLED = process.env.THROTTLED === '1';
const TRACES = process.env.TRACES;  // a folder to keep each load's trace in (for DevTools or Perfetto)
let traced = 0;
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'loading',
  'v8.execute', 'disabled-by-default-v8.compile', 'v8', 'toplevel', 'cc', 'viz', 'blink', 'benchmark'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a main-thread event's own time is counted as, by its name: the first
// pattern that matches. An event no pattern names counts as its nearest
// enclosing event that one names, or as "other".
const KINDS = [
  ['navigation commit', /^(DocumentLoader::CommitNavigation|RenderFrameImpl::didCommitProvisionalLoad)$/],
  ['script compile', /^(v8\.compile|V8\.Compile|V8\.Parse|v8\.parseOnBackground|V8\.CollectSourcePositions)/],
  ['WebAssembly', /^(v8\.wasm|wasm\.)/],
  ['garbage collection', /^(V8\.GC|MinorGC|MajorGC|BlinkGC|v8\.gc|V8\.Heap)/],
  ['image decode', /^(Decode Image|Decode LazyPixelRef|ImageDecodeTask|ImageFrameGenerator)/],
  ['font decode', /^(DecodeFont|FontFace)/],
  ['style', /^(UpdateLayoutTree|Document::updateStyle|CSSParserImpl|Blink\.ParseStyleSheet|ParseAuthorStyleSheet)/],
  ['layout', /^(Layout|LocalFrameView::layout)$/],
  ['paint & commit', new RegExp('^(ProxyMain::BeginMainFrame|PrePaint|Paint|Layerize|Commit|' +
    'LayerTreeHost::DoUpdateLayers|CanvasRenderingContext2D::FinalizeFrame|Canvas2DResourceProvider)')],
  ['script context', /^LocalWindowProxy::Initialize$/],
  ['script run', new RegExp('^(EvaluateScript|v8\\.run|FunctionCall|RunMicrotasks|TimerFire|FireAnimationFrame|' +
    'EventDispatch|v8\\.callFunction)$')],
  ['HTML parsing', /^(ParseHTML|HTMLDocumentParser::|DecodedDataDocumentParser|HTMLPreloadScanner)/]
];
const kindOf = (name) => (KINDS.find(([, re]) => re.test(name)) || [null])[0];
const MAIN_ROWS = [...KINDS.map(([k]) => k), 'other', 'idle'];

// Each thread's complete events, by process and thread, with the threads' names.
function threadsOf(events) {
  const names = new Map();
  const threads = new Map();
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (e.ph === 'M' && e.name === 'thread_name') names.set(key, e.args.name);
    else if (e.ph === 'X' && e.dur !== undefined) {
      if (!threads.has(key)) threads.set(key, []);
      threads.get(key).push(e);
    }
  }
  for (const list of threads.values()) list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  return { names, threads };
}

// The own time of each event of one thread within [from, to] (µs), by kind;
// and the time no event ran.
function ownTimes(list, from, to) {
  const by = Object.fromEntries(MAIN_ROWS.map((k) => [k, 0]));
  const clip = (e) => Math.max(0, Math.min(to, e.ts + e.dur) - Math.max(from, e.ts));
  const stack = [];
  let busy = 0;
  const close = (until) => {
    while (stack.length && (until === null || stack[stack.length - 1].end <= until)) {
      const top = stack.pop();
      by[top.kind] += top.own;
    }
  };
  for (const e of list) {
    if (e.ts + e.dur < from || e.ts > to) continue;
    close(e.ts);
    const parent = stack[stack.length - 1];
    const kind = kindOf(e.name) || (parent ? parent.kind : 'other');
    const took = clip(e);
    if (parent) parent.own -= took;
    else busy += took;
    stack.push({ end: e.ts + e.dur, kind, own: took });
  }
  close(null);
  by.idle = to - from - busy;
  return by;
}

// A thread's busy time within [from, to]: its outermost events.
function busyTime(list, from, to) {
  let busy = 0;
  let end = -Infinity;
  for (const e of list) {
    if (e.ts >= end) {
      busy += Math.max(0, Math.min(to, e.ts + e.dur) - Math.max(from, e.ts));
      end = e.ts + e.dur;
    }
  }
  return busy;
}

// One load's figures from its trace: ms from the navigation's start.
function analyse(events, url) {
  const start = events.find((e) => e.name === 'navigationStart' &&
    String(((e.args || {}).data || {}).documentLoaderURL || '').startsWith(url));
  if (!start) throw new Error(`no navigation start for ${url} in the trace`);
  const { pid, tid } = start;
  const on = (e) => e.pid === pid && e.tid === tid;
  const fcp = events.find((e) => e.name === 'firstContentfulPaint' && on(e));
  if (!fcp) throw new Error(`no first contentful paint for ${url} in the trace`);
  const t0 = start.ts;
  const to = fcp.ts;
  const ms = (us) => (us === undefined ? undefined : (us - t0) / 1000);
  const { names, threads } = threadsOf(events);
  const main = threads.get(`${pid}:${tid}`) || [];
  const inWindow = (e) => e.ts >= t0 && e.ts <= to;
  const first = (list, test) => list.find((e) => inWindow(e) && test(e));
  const last = (list, test) => [...list].reverse().find((e) => inWindow(e) && test(e));
  const marks = {};
  const commit = first(main, (e) => e.name === 'DocumentLoader::CommitNavigation');
  marks['navigation committed'] = commit && ms(commit.ts + commit.dur);
  marks['parsing begun'] = ms((first(main, (e) => e.name === 'ParseHTML') || {}).ts);
  const ofPage = (e) => String((((e.args || {}).data) || {}).url || '').startsWith(url);
  main.filter((e) => inWindow(e) && e.name === 'EvaluateScript' && ofPage(e)).forEach((e, i) => {
    marks[`script ${i + 1} run`] = ms(e.ts + e.dur);
  });
  const still = events.find((e) => e.name === 'forms-still' && on(e));
  if (still) marks['still drawn'] = ms(still.ts);
  const frame = last(main, (e) => e.name === 'ProxyMain::BeginMainFrame');
  if (frame) {
    marks['last frame begun'] = ms(frame.ts);
    marks['last frame committed'] = ms(frame.ts + frame.dur);
  }
  const drawn = [];
  const invisible = [];
  for (const [key, list] of threads) {
    if (names.get(key) !== 'VizCompositorThread') continue;
    drawn.push(...list.filter((e) => inWindow(e) && e.name === 'Display::DrawAndSwap'));
  }
  for (const e of events) if (e.name === 'Damage not visible.' && e.ts >= t0 && e.ts <= to) invisible.push(e);
  const draw = drawn.sort((a, b) => a.ts - b.ts).pop();
  if (draw) marks['display drew it'] = ms(draw.ts);
  marks['on screen'] = ms(to);
  marks['frames committed'] = main.filter((e) => inWindow(e) && e.name === 'ProxyMain::BeginMainFrame').length;
  marks['frames not visible'] = invisible.length;
  const own = ownTimes(main, t0, to);
  const spent = Object.fromEntries(Object.entries(own).map(([k, v]) => [`main: ${k}`, v / 1000]));
  const other = { 'raster & image workers': 0, compositor: 0, 'display compositor': 0 };
  for (const [key, list] of threads) {
    const name = names.get(key) || '';
    const [p] = key.split(':');
    let row = null;
    if (name === 'VizCompositorThread') row = 'display compositor';
    else if (Number(p) === pid && name === 'Compositor') row = 'compositor';
    else if (Number(p) === pid && /^(ThreadPoolForegroundWorker|CompositorTileWorker)/.test(name)) {
      const work = list.filter((e) => /^(RasterTask|ImageDecodeTask|TaskGraphRunner::RunTask)$/.test(e.name));
      other['raster & image workers'] += busyTime(work, t0, to) / 1000;
      continue;
    }
    if (row) other[row] += busyTime(list, t0, to) / 1000;
  }
  for (const [k, v] of Object.entries(other)) spent[`others: ${k}`] = v;
  return { marks, spent };
}

async function traceLoad(browser, url) {
  const context = await browser.newContext({ viewport: { width: WIDTH, height: HEIGHT }, deviceScaleFactor: DPR,
    hasTouch: DPR > 1, isMobile: DPR > 1 });
  try {
    const page = await context.newPage();
    if (THROTTLED) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', LINK);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    await browser.startTracing(page, { categories: CATEGORIES });
    await page.goto(url, { waitUntil: 'commit' });
    const shown = () => performance.getEntriesByName('first-contentful-paint').length > 0;
    for (let i = 0; i < 600 && !(await page.evaluate(shown).catch(() => false)); ++i) await sleep(25);
    await sleep(100);
    const bytes = await browser.stopTracing();
    if (TRACES) {
      const name = `${String(++traced).padStart(3, '0')}-${path.basename(url)}.json`;
      fs.writeFileSync(path.join(TRACES, name), bytes);
    }
    const trace = JSON.parse(bytes.toString());
    return analyse(trace.traceEvents || trace, url);
  } finally {
    await context.close();
  }
}

// The same-pixels page of a program, made from the first site's live page.
async function sameProgram(program) {
  const browser = engine('chromium');
  try {
    const live = await browser.open(`${BASE}/${SITES[0][1]}/${program}.html`,
      { width: WIDTH, height: HEIGHT, dpr: DPR, touch: DPR > 1 });
    await writeReferences(live, program, REFS, `/${SITES[0][1]}/${program}.wasm`);
  } finally {
    await browser.quit();
  }
  return `${BASE}/refs/${program}-same-pixels.html`;
}

const quartiles = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const at = (q) => s[Math.round(q * (s.length - 1))];
  return [at(0.25), at(0.5), at(0.75)];
};

function report(program, runs) {
  const pages = Object.keys(runs);
  const view = `${WIDTH} × ${HEIGHT} × ${DPR}${THROTTLED ? ', throttled' : ''}`;
  console.log(`chromium (traced): ${program}: median [quartiles] of ${RUNS} alternating fresh loads at ${view};` +
    ' ms from navigation start, then ms spent up to the window on screen');
  console.log(['', ...pages].map((n, i) => (i ? n.padStart(22) : n.padEnd(36))).join(''));
  const rows = (part) => [...new Set(pages.flatMap((n) => runs[n].flatMap((r) => Object.keys(r[part]))))];
  const marks = rows('marks').sort((a, b) => {
    const at = (k) => quartiles(pages.flatMap((n) => runs[n].map((r) => r.marks[k])).filter((x) => x !== undefined))[1];
    return /^frames/.test(a) - /^frames/.test(b) || at(a) - at(b);
  });
  for (const part of ['marks', 'spent']) {
    for (const row of part === 'marks' ? marks : rows('spent')) {
      const cells = pages.map((n) => {
        const xs = runs[n].map((r) => r[part][row]).filter((x) => x !== undefined);
        if (!xs.length) return '—'.padStart(22);
        const [lo, mid, hi] = quartiles(xs);
        return `${mid.toFixed(0)} [${lo.toFixed(0)}–${hi.toFixed(0)}]`.padStart(22);
      });
      console.log([row.padEnd(36), ...cells].join(''));
    }
  }
}

async function main() {
  console.log(`load average at the start: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const program of PROGRAMS) {
      const urls = Object.fromEntries(SITES.map(([n, folder]) => [n, `${BASE}/${folder}/${program}.html`]));
      urls['same-pixels'] = await sameProgram(program);
      await traceLoad(browser, urls['same-pixels']);  // the browser started, not measured
      const runs = Object.fromEntries(Object.keys(urls).map((n) => [n, []]));
      for (let i = 0; i < RUNS; ++i) {
        for (const n of inTurn(Object.keys(urls), i)) runs[n].push(await traceLoad(browser, urls[n]));
      }
      report(program, runs);
    }
  } finally {
    await browser.close();
  }
  console.log(`load average at the end: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
