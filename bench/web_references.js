// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The two reference pages a program's page is measured against, made from
// this build's own output in the engine that is measured:
//   - the same-pixels page: nothing but the window's first frame (frame and
//     caption included) as one inline lossless WebP, at the same place and
//     size as the live window at that viewport and device-pixel ratio: the
//     least any page can take to show these pixels;
//   - the code-ready page: the same, plus WebAssembly.compileStreaming of the
//     program's own .wasm from the site, marking "code-ready" once it is
//     compiled: the least a page can take to have this program's code ready.
// The first frame's pixels need the browser's text and its compositing, so
// they cannot be made at build time: they are a screenshot of the window's
// area of the live page, in the engine and view measured, once the program
// has drawn its first frame, cropped and encoded by cwebp -lossless (Debian's
// webp). Both pages are precompressed as the site's files are.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const PRECOMPRESS = path.join(__dirname, '../forms/web/precompress.js');
const PROGRAMS = ['quorvana', 'zembrilo'];

// The window's area on the live page in device pixels (its frame and its
// canvas, as the screen shows them), the page's background and its title.
function windowArea() {
  const boxes = [document.querySelector('.forms-frame'), document.querySelector('canvas.forms-window')]
    .filter(Boolean).map((e) => e.getBoundingClientRect());
  const dpr = window.devicePixelRatio || 1;
  // Every device pixel the window touches, those its scaled edges only
  // partly cover (blended with the page's background) included; within the viewport.
  const x0 = Math.max(0, Math.floor(Math.min(...boxes.map((b) => b.left)) * dpr));
  const y0 = Math.max(0, Math.floor(Math.min(...boxes.map((b) => b.top)) * dpr));
  const x1 = Math.min(Math.round(innerWidth * dpr), Math.ceil(Math.max(...boxes.map((b) => b.right)) * dpr));
  const y1 = Math.min(Math.round(innerHeight * dpr), Math.ceil(Math.max(...boxes.map((b) => b.bottom)) * dpr));
  return { x: x0, y: y0, width: x1 - x0, height: y1 - y0, dpr, background: getComputedStyle(document.body).backgroundColor,
    title: document.title };
}

// The page around one lossless WebP laid on whole device pixels: a box one
// CSS pixel a picture pixel, scaled by 1 / dpr, so nothing resamples it.
function page(area, webp, extra) {
  const { x, y, width, height, dpr } = area;
  const title = area.title.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  return `<!doctype html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>${title}</title>
<style>
  html, body { margin: 0; height: 100%; overflow: hidden; background: ${area.background}; }
  img { position: absolute; left: 0; top: 0; width: ${width}px; height: ${height}px; transform-origin: 0 0;
    transform: translate(${x / dpr}px, ${y / dpr}px) scale(${1 / dpr}); image-rendering: pixelated; }
</style>
</head>
<body>
<img alt="" src="data:image/webp;base64,${webp.toString('base64')}">${extra}
</body>
</html>
`;
}

// The code-ready page's script: the program's real WebAssembly, compiled as
// it streams in, and when that is done.
const compile = (wasmUrl) => `
<script>
WebAssembly.compileStreaming(fetch(${JSON.stringify(wasmUrl)})).then(function () {
  performance.mark('code-ready');
});
</script>`;

// Crops a PNG screenshot to the area and encodes it losslessly.
function losslessWebp(png, area) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'web-references-'));
  try {
    fs.writeFileSync(path.join(dir, 'shot.png'), png);
    execFileSync('cwebp', ['-quiet', '-lossless', '-exact', '-z', '9', '-crop', String(area.x), String(area.y),
      String(area.width), String(area.height), path.join(dir, 'shot.png'), '-o', path.join(dir, 'window.webp')]);
    return fs.readFileSync(path.join(dir, 'window.webp'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Both reference pages of `program` for an open live page (an engines.js page
// at its first frame), written to `dir` as PROGRAM-same-pixels.html and
// PROGRAM-code-ready.html (with .br and .gz); `wasmUrl` is the program's
// .wasm as the code-ready page asks for it. Returns the area and the WebP's size.
async function writeReferences(live, program, dir, wasmUrl) {
  // Two frames on, so what the screenshot takes is what the first frame drew.
  await live.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
  const area = await live.evaluate(windowArea);
  const webp = losslessWebp(await live.screenshot(), area);
  fs.mkdirSync(dir, { recursive: true });
  const files = [[`${program}-same-pixels.html`, ''], [`${program}-code-ready.html`, compile(wasmUrl)]]
    .map(([name, extra]) => {
      const file = path.join(dir, name);
      fs.writeFileSync(file, page(area, webp, extra));
      return file;
    });
  execFileSync(process.execPath, [PRECOMPRESS, ...files]);
  return { area, webpBytes: webp.length };
}

module.exports = { PROGRAMS, writeReferences };
