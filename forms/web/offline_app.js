// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Makes a page of the site an installable web app that works offline:
//   node offline_app.js WORKER_SOURCE SITE NAME TITLE
// In SITE, NAME.html asks for NAME.wasm (and NAME.media, the media its first
// frame does not need, where the program has them) under the name of its
// build (a hash of their bytes, written into the page here), so that no
// cache can hand the page another build's; NAME.webmanifest names the
// page, its start and its icons (NAME-192.png, NAME-512.png, beside it); and
// NAME.sw.js, the page's service worker (WORKER_SOURCE with its cache's
// name and files filled in), holds the page, its WebAssembly, its manifest
// and its media in a cache whose name carries a hash of them all, so a new
// build's worker is a new worker, with a cache of its own. Run again on the
// same site, it stamps the page again from the files as they are.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const BUILD_STAMP = /var BUILD = '[0-9a-f]*';/;

function hashOf(...buffers) {
  const hash = crypto.createHash('sha256');
  for (const b of buffers) hash.update(b);
  return hash.digest('hex').slice(0, 16);
}

function stampPage(pageFile, build) {
  const page = fs.readFileSync(pageFile, 'utf8');
  if (!BUILD_STAMP.test(page)) throw new Error(`${pageFile} has no "var BUILD = '';" to stamp`);
  const stamped = page.replace(BUILD_STAMP, `var BUILD = '${build}';`);
  fs.writeFileSync(pageFile, stamped);
  return stamped;
}

function manifest(name, title) {
  const icon = (size) => ({ src: `${name}-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' });
  return JSON.stringify({
    id: `${name}.html`, name: title, short_name: title, start_url: `${name}.html`, scope: `${name}.html`,
    display: 'standalone', background_color: '#008080', theme_color: '#000080', icons: [icon(192), icon(512)]
  }, null, 2) + '\n';
}

function worker(source, cache, files) {
  const text = fs.readFileSync(source, 'utf8');
  const filled = text.replace("/*%CACHE%*/''", () => JSON.stringify(cache))
    .replace('/*%FILES%*/[]', () => JSON.stringify(files));
  if (filled === text || filled.includes('/*%')) throw new Error(`${source} has no cache and files to fill in`);
  return filled;
}

function main([source, site, name, title]) {
  if (!title) throw new Error('usage: node offline_app.js WORKER_SOURCE SITE NAME TITLE');
  const file = (suffix) => path.join(site, name + suffix);
  const wasm = fs.readFileSync(file('.wasm'));
  const media = fs.existsSync(file('.media')) ? [fs.readFileSync(file('.media'))] : [];
  const build = hashOf(wasm, ...media);
  const page = stampPage(file('.html'), build);
  const webManifest = manifest(name, title);
  fs.writeFileSync(file('.webmanifest'), webManifest);
  const cache = `${name}-${hashOf(page, wasm, webManifest, ...media)}`;
  const files = [`${name}.html`, `${name}.wasm?build=${build}`, `${name}.webmanifest`];
  if (media.length) files.push(`${name}.media?build=${build}`);
  fs.writeFileSync(file('.sw.js'), worker(source, cache, files));
}

try {
  main(process.argv.slice(2));
} catch (e) {
  console.error('offline_app.js: ' + e.message);
  process.exit(1);
}
