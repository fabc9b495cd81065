// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The pages as installable web apps: what Chromium says of installing them,
// a second visit with the server stopped and the network off (the sounds,
// which come after the first frame, too), two builds put up one after the
// other, a page whose sounds come once its site holds another build, and a
// browser without service workers.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { ROOT, FLAGS, open, at, readWave } = require('./browser');

const SITE = path.join(path.dirname(process.env.PRODUCT_FACTS), '../../site');
const TITLES = { quorvana: 'Quorvana!!!', zembrilo: 'Erro do sistema' };

// A static server of its own on `folder`, which a test can stop.
async function serve(folder) {
  const server = spawn(process.execPath, [path.join(__dirname, 'static_server.js'), folder],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(Number(/port (\d+)/.exec(String(d))[1])));
    server.once('exit', () => reject(new Error('the static server ended')));
  });
  const ended = new Promise((r) => server.once('exit', r));
  return { url: `http://127.0.0.1:${port}`, stop: () => (server.kill(), ended) };
}

// Before the page's scripts: the build named in each WebAssembly module the
// page instantiates (its custom section "build", where it has one), and
// whether the page registered its service worker before its first frame.
function recordBuilds() {
  window.__builds = [];
  window.__registeredBeforeFirstFrame = false;
  let drawn = false;
  document.addEventListener('forms-first-frame', () => { drawn = true; }, { capture: true });
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (module, ...rest) {
    if (module instanceof WebAssembly.Module) {
      const named = WebAssembly.Module.customSections(module, 'build');
      window.__builds.push(named.length ? new TextDecoder().decode(named[0]) : null);
    }
    return instantiate.call(this, module, ...rest);
  };
  if (navigator.serviceWorker) {
    const register = navigator.serviceWorker.register;
    navigator.serviceWorker.register = function (...args) {
      if (!drawn) window.__registeredBeforeFirstFrame = true;
      return register.apply(this, args);
    };
  }
}

// Once the page's worker is active and holds this build's files: the names
// of the caches. A worker that never becomes active (its install failed)
// fails the test in 10 s, with the state its registration is in.
async function stored(page) {
  return page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => caches.keys()),
    new Promise((resolve, reject) => setTimeout(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const state = registration ? ['installing', 'waiting', 'active'].filter((s) => registration[s]).join(', ') || 'none'
                                 : 'no registration';
      reject(new Error('the service worker was not active after 10 s (workers: ' + state + ')'));
    }, 10000)),
  ]));
}

async function until(condition, what) {
  for (const end = Date.now() + 10000; !(await condition());) {
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function reloaded(page) {
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
}

// The build a page shows: its page's name of it and its WebAssembly's.
const shownBuild = (page) => page.evaluate(() => [document.querySelector('meta[name=build]')?.content,
  window.__builds[window.__builds.length - 1]]);

// The digest the program checks each of its later blocks by (FNV-1a, 64 bits), as its 8 bytes in memory.
function digest(bytes) {
  let h = 0xcbf29ce484222325n;
  for (const b of bytes) h = BigInt.asUintN(64, (h ^ BigInt(b)) * 0x100000001b3n);
  const out = Buffer.alloc(8);
  out.writeBigUInt64LE(h);
  return out;
}

// The normal cow's sound as a build whose sound differs plays it: the first
// 256 bytes of its samples inverted. Its wave, and where they lie in a block.
const NORMAL_WAVE = fs.readFileSync(path.join(ROOT, 'assets/quorvana/normal-cow.wav'));
const NORMAL_SAMPLES = NORMAL_WAVE.indexOf('data') + 8;
const invert = (bytes, at) => { for (let i = at; i < at + 256; ++i) bytes[i] = 255 - bytes[i]; };
function otherNormalCow(folder) {
  const wave = Buffer.from(NORMAL_WAVE);
  invert(wave, NORMAL_SAMPLES);
  fs.writeFileSync(path.join(folder, 'normal-cow.wav'), wave);
  return readWave(path.join(folder, 'normal-cow.wav')).samples;
}

// The normal cow's sound of another build in a copy of the site's sounds
// (the first block, quorvana.media), and its new digest in the WebAssembly.
function otherSounds(folder, name) {
  const media = fs.readFileSync(path.join(folder, `${name}.media`));
  const block = fs.statSync(path.join(SITE, '../assets/quorvana/normal-cow.object')).size;
  const old = digest(media.subarray(0, block));
  const at = media.indexOf(NORMAL_WAVE.subarray(NORMAL_SAMPLES, NORMAL_SAMPLES + 256));
  assert.ok(at >= 0 && at < block, 'the normal cow\'s samples in the first block');
  invert(media, at);
  fs.writeFileSync(path.join(folder, `${name}.media`), media);
  const wasm = fs.readFileSync(path.join(folder, `${name}.wasm`));
  const where = wasm.indexOf(old);
  assert.ok(where > 0 && wasm.indexOf(old, where + 1) < 0, 'the block\'s digest, once, in the WebAssembly');
  digest(media.subarray(0, block)).copy(wasm, where);
  fs.writeFileSync(path.join(folder, `${name}.wasm`), wasm);
}

// A copy of one page of the built site as another build: its page marked
// with `build` (a <meta name=build>), its WebAssembly carrying it in a
// custom section (and, with `sounds`, the normal cow's sound of another
// build), then stamped, given its worker and compressed again by the site's
// own scripts, as a build does.
function buildOf(folder, name, build, { sounds = false } = {}) {
  fs.mkdirSync(folder, { recursive: true });
  const later = fs.existsSync(path.join(SITE, `${name}.media`)) ? [`${name}.media`] : [];
  for (const f of [`${name}.html`, `${name}.wasm`, `${name}-192.png`, `${name}-512.png`, ...later]) {
    fs.copyFileSync(path.join(SITE, f), path.join(folder, f));
  }
  if (sounds) otherSounds(folder, name);
  const page = path.join(folder, `${name}.html`);
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', `<head>\n<meta name="build" content="${build}">`));
  const section = Buffer.concat([Buffer.from([5]), Buffer.from('build'), Buffer.from(build)]);
  const wasm = path.join(folder, `${name}.wasm`);
  fs.appendFileSync(wasm, Buffer.concat([Buffer.from([0, section.length]), section]));
  const web = path.join(ROOT, 'forms/web');
  execFileSync(process.execPath, [path.join(web, 'offline_app.js'), path.join(web, 'service_worker.js'), folder, name,
    TITLES[name]]);
  execFileSync(process.execPath, [path.join(web, 'precompress.js'), page, wasm,
    path.join(folder, `${name}.webmanifest`), path.join(folder, `${name}.sw.js`),
    ...later.map((f) => path.join(folder, f))]);
}

// The samples of the normal cow's sound as a click on it plays them.
async function normalCowPlays(page) {
  const before = await page.evaluate(() => __audio.started.length);
  await page.mouse.click(...(await at(page, 100, 100)));
  await page.waitForFunction((n) => __audio.started.length > n, before);
  return page.evaluate(() => __audio.started[__audio.started.length - 1].samples);
}

// The icons the page's manifest names: the size each is said to be, and its bytes.
async function manifestIcons(page) {
  return page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    return Promise.all(manifest.icons.map(async (icon) => {
      const bytes = new Uint8Array(await (await fetch(new URL(icon.src, link.href))).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return [icon.sizes, btoa(text)];
    }));
  });
}

// Chromium says nothing of installing a page in a profile that is not kept
// (every context of open()'s browser): this one is on disk.
test('each page is installable: a manifest with its icons and a worker registered after its first frame', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-profile-'));
  const context = await chromium.launchPersistentContext(profile,
    { executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS, viewport: { width: 800, height: 600 } });
  try {
    await context.addInitScript(recordBuilds);
    for (const name of Object.keys(TITLES)) {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await page.goto(`${process.env.SERVER_URL}/${name}.html`);
      assert.equal((await stored(page)).filter((c) => c.startsWith(name + '-')).length, 1, name);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], name);
      const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifestErrors, [], name);
      assert.deepEqual(await manifestIcons(page), [192, 512].map((size) => [`${size}x${size}`,
        fs.readFileSync(path.join(ROOT, `assets/${name}/${name}-${size}.png`)).toString('base64')]), name);
      assert.equal(await page.evaluate(() => window.__registeredBeforeFirstFrame), false, name);
      assert.deepEqual(errors, [], name);
      await page.close();
    }
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('visited once, each page opens with the server stopped and the network off; a click plays its sound', async () => {
  for (const name of Object.keys(TITLES)) {
    const server = await serve(SITE);
    const { page, context, errors, close } = await open(name, { site: server.url, before: recordBuilds });
    try {
      await stored(page);
      await server.stop();
      await context.setOffline(true);
      await reloaded(page);
      assert.equal(await page.title(), TITLES[name]);
      assert.equal(await page.locator('canvas.forms-window').count(), 1, name);
      if (name === 'quorvana') {
        await page.mouse.click(...(await at(page, 100, 100)));
        await page.waitForFunction(() => __audio.started.length > 0);
        const want = readWave(path.join(ROOT, 'assets/quorvana/normal-cow.wav'));
        assert.deepEqual(await page.evaluate(() => __audio.started[0].samples), want.samples);
      }
      assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), [], name);
    } finally {
      await close();
      await server.stop();
    }
  }
});

test('two builds in a row: a reload shows the new page with its own WebAssembly and sounds, then offline too',
  async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-'));
  buildOf(path.join(work, 'a'), 'quorvana', 'A');
  buildOf(path.join(work, 'b'), 'quorvana', 'B', { sounds: true });
  const soundA = readWave(path.join(ROOT, 'assets/quorvana/normal-cow.wav')).samples;
  const soundB = otherNormalCow(work);
  const served = path.join(work, 'served');
  fs.symlinkSync('a', served);
  const server = await serve(served);
  const { page, context, errors, close } = await open('quorvana', { site: server.url, before: recordBuilds });
  try {
    assert.deepEqual(await shownBuild(page), ['A', 'A']);
    assert.deepEqual(await normalCowPlays(page), soundA);
    const first = await stored(page);
    fs.unlinkSync(served);
    fs.symlinkSync('b', served);
    await reloaded(page);
    assert.deepEqual(await shownBuild(page), ['B', 'B'], 'online: the new page, with its own WebAssembly');
    assert.deepEqual(await normalCowPlays(page), soundB, 'online: the new build\'s sound');
    // The new build's worker replaces the old one's files with its own.
    await until(async () => {
      const now = await page.evaluate(() => caches.keys());
      return now.length === 1 && now[0] !== first[0];
    }, 'the new build stored in place of the old');
    await server.stop();
    await context.setOffline(true);
    await reloaded(page);
    assert.deepEqual(await shownBuild(page), ['B', 'B'], 'offline: the new build as stored');
    assert.deepEqual(await normalCowPlays(page), soundB, 'offline: the new build\'s sound as stored');
    assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
  } finally {
    await close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('a page whose sounds come once its site holds another build plays none of them: it says they are missing',
  async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-'));
    buildOf(path.join(work, 'a'), 'quorvana', 'A');
    buildOf(path.join(work, 'b'), 'quorvana', 'B', { sounds: true });
    const served = path.join(work, 'served');
    fs.symlinkSync('a', served);
    const server = await serve(served);
    const site = `${server.url}/held/swap/quorvana.media`;
    const { page, errors, close } = await open('quorvana', { site, before: recordBuilds });
    try {
      assert.deepEqual(await shownBuild(page), ['A', 'A']);
      await page.mouse.click(...(await at(page, 100, 100)));
      fs.unlinkSync(served);
      fs.symlinkSync('b', served);
      assert.equal((await fetch(`${server.url}/release/swap`)).status, 200);
      await page.waitForSelector('#missing:not([hidden])');
      assert.equal(await page.locator('#missing').textContent(), 'Esta página não pôde ser carregada: falta quorvana.media.');
      assert.equal(await page.evaluate(() => __audio.started.length), 0, 'no sound of the other build');
      assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
    } finally {
      await close();
      await server.stop();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });

test('a browser without service workers: the page works as before and registers nothing', async () => {
  const before = () => { delete Navigator.prototype.serviceWorker; };
  const { page, context, errors, close } = await open('quorvana', { before });
  try {
    await page.mouse.click(...(await at(page, 100, 100)));
    await page.waitForFunction(() => __audio.started.length > 0);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(context.serviceWorkers().length, 0);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
