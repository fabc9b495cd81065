// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The benchmark's reference pages (bench/web_references.js), made from the
// live page in each engine (ENGINES) on a desktop and on a phone: the
// same-pixels page and the code-ready page show exactly the screen the live
// page shows at its first frame, and the code-ready page compiles the
// program's WebAssembly. They are served from a folder of their own by a
// private static server.
'use strict';
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { engine, chosen } = require('./engines');
const { PROGRAMS, writeReferences } = require('../../bench/web_references');

const SITE = process.env.SERVER_URL;
const VIEWS = [{ width: 1366, height: 768, dpr: 1, touch: false }, { width: 390, height: 844, dpr: 3, touch: true }];

let folder = null;
let server = null;
let base = null;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'references-'));
  // The programs' WebAssembly beside the pages, as the code-ready page asks for it.
  for (const name of PROGRAMS) {
    fs.writeFileSync(path.join(folder, `${name}.wasm`), Buffer.from(await (await fetch(`${SITE}/${name}.wasm`)).arrayBuffer()));
  }
  server = spawn(process.execPath, [path.join(__dirname, 'static_server.js'), folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (d) => {
      said += d;
      const m = /^port (\d+)$/m.exec(said);
      if (m) resolve(m[1]);
    });
    server.once('exit', () => reject(new Error('the static server did not start')));
  });
  base = `http://127.0.0.1:${port}`;
});
after(() => {
  if (server) server.kill();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

for (const engineName of chosen()) {
  describe(engineName, () => {
    const browser = engine(engineName);
    after(() => browser.quit());

    test('the reference pages show the live first frame\'s screen exactly; the code-ready one compiles', async () => {
      for (const v of VIEWS) {
        for (const name of PROGRAMS) {
          const where = `${name}, ${v.width} × ${v.height} at ${v.dpr}`;
          const dir = path.join(folder, `${v.width}x${v.height}`);
          const live = await browser.open(`${SITE}/${name}.html`, v);
          let shot;
          try {
            await writeReferences(live, name, dir, `../${name}.wasm`);
            shot = await live.screenshot();
          } finally {
            await live.close();
          }
          for (const kind of ['same-pixels', 'code-ready']) {
            const page = await browser.open(`${base}/${v.width}x${v.height}/${name}-${kind}.html`,
              { ...v, waitForFrame: false });
            try {
              if (kind === 'code-ready') {
                await page.waitForFunction(() => performance.getEntriesByName('code-ready').length > 0, null,
                  { timeout: 10000 });
              }
              await page.evaluate(() => document.querySelector('img').decode().then(() => true));
              assert.ok(shot.equals(await page.screenshot()), `${where}: the ${kind} page's screen is the live page's`);
              assert.deepEqual(await page.errors(), [], `${where}, ${kind}`);
            } finally {
              await page.close();
            }
          }
        }
      }
    });
  });
}
