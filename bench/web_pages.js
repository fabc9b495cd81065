// Measures both pages in headless Chromium (run through web_pages.sh).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

const BUILD = process.env.BUILD;
const BASE = process.env.SERVER_URL;
const RUNS = Number(process.env.RUNS || 9);
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const ROOT = path.resolve(__dirname, '..');

// The baseline: a page that draws one canvas of the window's size.
function emptyPage(width, height) {
  return `<!doctype html><meta charset="utf-8"><title>empty</title><link rel="icon" href="data:,"><body>
<script>
const c = document.createElement('canvas');
c.width = ${width}; c.height = ${height};
document.body.appendChild(c);
const ctx = c.getContext('2d');
ctx.fillStyle = '#c0c0c0';
ctx.fillRect(0, 0, ${width}, ${height});
window.firstFrame = performance.now();
</script>`;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const size = (f) => fs.statSync(f).size;

async function firstFrame(browser, url, probe) {
  const context = await browser.newContext();  // an empty cache each time
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(probe);
  const ms = await page.evaluate(probe);
  await context.close();
  return ms;
}

async function idleCpu(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
  await page.waitForTimeout(1000);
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

async function main() {
  fs.mkdirSync(path.join(BUILD, 'bench'), { recursive: true });
  const media = {
    quorvana: ['quorvana.ico.block', 'normal-cow.bmp.block', 'sick-cow.bmp.block', 'normal-cow.object',
      'sick-cow.object'].map((f) => size(path.join(BUILD, 'assets/quorvana', f))),
    zembrilo: ['warning-sign.bmp', 'glyph-yes.bmp', 'glyph-no.bmp', 'zembrilo.ico']
      .map((f) => size(path.join(ROOT, 'assets/zembrilo', f)))
  };
  const sizes = { quorvana: [473, 294], zembrilo: [507, 181] };
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of ['quorvana', 'zembrilo']) {
      const [w, h] = sizes[name];
      fs.writeFileSync(path.join(BUILD, 'bench', `empty-${name}.html`), emptyPage(w, h));
      const page = [], empty = [];
      for (let i = 0; i < RUNS; ++i) {
        const p = await firstFrame(browser, `${BASE}/site/${name}.html`, () => window.Module && Module.forms &&
          Module.forms.firstFrame);
        const e = await firstFrame(browser, `${BASE}/bench/empty-${name}.html`, () => window.firstFrame);
        page.push(p);
        empty.push(e);
      }
      const embedded = media[name].reduce((a, b) => a + b, 0);
      // What the page fetches besides the fonts, byte for byte as served.
      const files = ['html', 'js', 'wasm'].map((x) => size(path.join(BUILD, 'site', `${name}.${x}`)));
      const bytes = files.reduce((a, b) => a + b, 0);
      const idle = await idleCpu(browser, `${BASE}/site/${name}.html`);
      console.log(`${name}: first frame ${median(page).toFixed(0)} ms, empty canvas page ${median(empty).toFixed(0)} ms,` +
        ` ratio ${(median(page) / median(empty)).toFixed(2)} (median of ${RUNS})`);
      console.log(`${name}: transferred ${bytes} bytes (html ${files[0]} + js ${files[1]} + wasm ${files[2]});` +
        ` embedded media ${embedded} bytes; beyond the media ${((bytes - embedded) / 1024).toFixed(0)} KB`);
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
