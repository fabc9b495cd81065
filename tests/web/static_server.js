// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A static web server as a static host serves the site: each file as it is
// on disk, or its precompressed copy beside it (.br, then .gz) with its
// Content-Encoding when the browser accepts that encoding. Nothing is
// compressed on the fly. Prints "port N" once it listens on 127.0.0.1 (on
// PORT, or any free port). Under /without/NAME/ it serves the same folder
// but answers 404 for every file called NAME: a page that cannot fetch one
// of its files, in any browser. Under /held/KEY/NAME/ it serves the same
// folder but holds every request for a file called NAME until
// /release/KEY is asked for (then sends it), or /release/KEY?fail (then
// answers 404): a file that comes late, or never.
//   node static_server.js FOLDER [PORT]
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const root = path.resolve(process.argv[2] || '.');
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.png': 'image/png', '.json': 'application/json', '.webmanifest': 'application/manifest+json'
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function isFile(file) {
  try {
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

// The file a request names, or null when it names none inside the root.
function resolve(urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return isFile(file) ? file : null;
}

// The precompressed copy to send and its encoding, or the file itself.
function variant(file, acceptEncoding) {
  const accepted = new Set(String(acceptEncoding || '').split(',').map((e) => e.split(';')[0].trim()));
  for (const [encoding, suffix] of ENCODINGS) {
    if (accepted.has(encoding) && isFile(file + suffix)) return { file: file + suffix, encoding };
  }
  return { file, encoding: null };
}

// Held files by key: whether released, and how; the requests waiting.
const holds = new Map();
function hold(key) {
  if (!holds.has(key)) holds.set(key, { released: null, waiting: [] });
  return holds.get(key);
}
function release(key, how) {
  const h = hold(key);
  h.released = how;
  h.waiting.splice(0).forEach((go) => go());
}

const notFound = (res) => res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const releasing = /^\/release\/([^/?]+)(\?fail)?$/.exec(req.url);
  if (releasing) {
    release(releasing[1], releasing[2] ? 'fail' : 'send');
    res.writeHead(200, { 'Content-Type': 'text/plain', 'Cache-Control': 'no-store' }).end('released\n');
    return;
  }
  const refused = /^\/without\/([^/]+)(\/.*)$/.exec(req.url);
  const held = /^\/held\/([^/]+)\/([^/]+)(\/.*)$/.exec(req.url);
  const urlPath = refused ? refused[2] : held ? held[3] : req.url;
  const file = resolve(urlPath);
  if (!file || (refused && path.basename(file) === decodeURIComponent(refused[1]))) {
    notFound(res);
    return;
  }
  if (held && path.basename(file) === decodeURIComponent(held[2])) {
    const h = hold(held[1]);
    const go = () => (h.released === 'fail' ? notFound(res) : send(req, res, file));
    if (h.released) go();
    else h.waiting.push(go);
    return;
  }
  send(req, res, file);
});

function send(req, res, file) {
  const sent = variant(file, req.headers['accept-encoding']);
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Content-Length': fs.statSync(sent.file).size,
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding'
  };
  if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  fs.createReadStream(sent.file).pipe(res);
}

server.listen(Number(process.argv[3] || 0), '127.0.0.1', () => console.log(`port ${server.address().port}`));
